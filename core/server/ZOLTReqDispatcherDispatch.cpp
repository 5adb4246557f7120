/*
 * Runs one client request. Dispatch times it, may write it to the debug log, and hands it to
 * RunHandler, which finds the handler registered for the code and checks the connection's login
 * before calling it. Every path leaves a result and a user-log record in the two out-parameters,
 * and an exception from a handler becomes a failed result. Dispatch then stamps the start and end
 * times on the result and serializes it into the reply stream.
 */
#include "core/diagnostics/DebugLog.h"
#include "core/options/XmlEscape.h"
#include "core/server/RequestCodes.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "model/helpers/TimeText.h"
#include "model/vocabulary/ProtocolVocabulary.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/DebugOutput.h"

#include <exception>
#include <ios>

namespace {

// Bodies longer than this many units are left out of the debug log, and only the header line is
// written.
constexpr size_t kLoggedBodyUnits = 128;
constexpr uint32_t kNoHandler = 0x1005;
constexpr uint32_t kNotLoggedIn = 0x1011;
constexpr uint32_t kFailed = 0xFFFFFFFF;
constexpr char kVersionText[] = "ZOLT5.5";

// Example: request 7 with code 0x80000001 starts with "7.0xffffffff80000001=" and then the code's
// name.
std::unique_ptr<std::ostringstream> RequestLogText(uint32_t number, uint32_t code, const std::string& body, size_t length)
{
    auto text = std::make_unique<std::ostringstream>();
    // The code is shown sign-extended, as a 64-bit number.
    const auto extended = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(code)));
    *text << '\n' << number << ".0x" << std::hex << extended << std::dec << '='
          << RequestCodeTable().GetName(code) << ":\n";
    if (length <= kLoggedBodyUnits)
        *text << body;
    return text;
}

// A hand-written reply with the status and, for a handler's standard exception, its text.
void Refuse(uint32_t code, const std::shared_ptr<std::ostringstream>& reply, std::unique_ptr<CMD_RESULT>& result,
    std::unique_ptr<INNER_USERLOG>& userLog, std::string record = {})
{
    // This overwrites whatever the handler left in result and userLog, so nothing of a handler
    // that threw part-way survives.
    auto refusal = std::make_unique<CMD_RESULT_NOT_SERIALIZE>();
    refusal->status = RESULT_STATUS(MODULE_SERVER, code);
    refusal->record = std::move(record);
    result = std::move(refusal);
    auto log = std::make_unique<USERLOG_REPLY>();
    log->status = RESULT_STATUS(MODULE_SERVER, code);
    // The log record shares the reply stream, so it also sees the text that Dispatch serializes
    // into it afterwards.
    log->payload = reply;
    userLog = std::move(log);
}

} // namespace

void CZOLTReqDispatcher::Dispatch(CRequestConnection& connection, uint32_t code, const std::string& body, size_t length,
    const std::shared_ptr<std::ostringstream>& reply)
{
    const std::shared_ptr<CDebugLog> log = GetDebugLog();
    std::unique_ptr<std::ostringstream> logText;
    if (log && log->IsEnabled())
        logText = RequestLogText(++requestCounter_, code, body, length);
    std::string start;
    GetUtcDateTimeText(start);

    std::unique_ptr<CMD_RESULT> result;
    std::unique_ptr<INNER_USERLOG> userLog;
    try {
        RunHandler(connection, code, body, length, reply, result, userLog);
    } catch (const std::exception& error) {
        // The error text is XML-escaped because it is placed inside the reply's record.
        Refuse(kFailed, reply, result, userLog, "<errorinfo>" + EscapeXmlText(error.what()) + "</errorinfo>");
        OutputDebugString(error.what());
    } catch (...) {
        Refuse(kFailed, reply, result, userLog);
        OutputDebugString("\nDispatch exception......");
    }

    const std::string end = StampEndTime();
    // A handler may leave result empty, and then nothing is serialized into the reply here.
    if (result) {
        result->start = start;
        result->end = end;
        result->Serialize(*reply);
    }
    if (logText) {
        *logText << '\n' << reply->str();
        log->WriteStream(logText);
    }
}

void CZOLTReqDispatcher::RunHandler(CRequestConnection& connection, uint32_t code, const std::string& body,
    size_t length, const std::shared_ptr<std::ostringstream>& reply, std::unique_ptr<CMD_RESULT>& result,
    std::unique_ptr<INNER_USERLOG>& userLog)
{
    const auto found = handlers_.find(code);
    if (found == handlers_.end())
        return Refuse(kNoHandler, reply, result, userLog);
    const REQUEST_HANDLER& handler = found->second;

    // These two codes need no login, so the handler gets no user.
    if (code == COMMAND_KEEP_LIFE || code == COMMAND_GET_ZOLT_VERSION)
        return handler(nullptr, body, length, result, userLog);

    if (code == COMMAND_USER_LOGIN) {
        // A second login on a connection that is already logged in skips the handler and answers
        // success with the version text.
        if (connection.IsLoggedIn()) {
            userLog = std::make_unique<INNER_USERLOG>();
            userLog->status = RESULT_STATUS(MODULE_SERVER, 0);
            auto version = std::make_unique<CMD_RESULT_DETAIL<ZOLT_INFO>>();
            version->status = RESULT_STATUS(MODULE_SERVER, 0);
            version->detail.version = kVersionText;
            result = std::move(version);
            return;
        }
        // The user is built from the connection but is stored on it only if the handler's log
        // record reports success. Otherwise the connection stays logged out.
        auto login = std::make_shared<INNER_ONLINE_USER_RESOURCE>(connection.Handle());
        login->type = RT_CLIENT;
        login->user = connection.PeerAddress();
        GetUtcDateTimeText(login->logintime);
        login->address = connection.LocalAddress();
        handler(login, body, length, result, userLog);
        if (userLog && userLog->status.Succeeded())
            connection.SetLogin(std::move(login));
        return;
    }

    ONLINE_USER_PTR login;
    // Every other code needs the user stored by an earlier successful login.
    if (!connection.GetLogin(login))
        return Refuse(kNotLoggedIn, reply, result, userLog);
    handler(login, body, length, result, userLog);
}
