/*
 * Tests the request dispatcher on its own, without sockets. Each request goes through Dispatch on
 * a fake connection, and its XML reply is read back from a string stream. Handlers are lambdas
 * registered per code, so the tests can see which codes reach a handler, which ones the dispatcher
 * answers itself, and when a connection counts as logged in. Further tests cover the numbered end
 * time of the dispatcher's own replies, the log line written per request, how a handler's
 * exception becomes a reply, and whether end numbers stay unique across threads.
 */
#include "core/server/RequestCodes.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "FakeConnection.h"
#include "core/RecordingLog.h"
#include "model/vocabulary/ProtocolVocabulary.h"
#include "support/CapturedDebugOutput.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <regex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

// The create-window code, which has no handler unless a test registers one, so by default the
// dispatcher answers it itself.
constexpr uint32_t kCreateWindow = 0x3001;
// One date and time as a regex capture group, so a pattern built from it numbers each time in
// order.
const std::string kTime = R"((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d))";

// Dispatches one request on the connection and returns the whole reply text; the length passed is
// the body's UTF-16 length, not its byte count.
std::string Request(CZOLTReqDispatcher& dispatcher, CRequestConnection& connection, uint32_t code,
    const std::string& body = "<request/>")
{
    auto reply = std::make_shared<std::ostringstream>();
    dispatcher.Dispatch(connection, code, body, Utf16Length(body), reply);
    return reply->str();
}

// The reply's status element.
std::string StatusOf(const std::string& reply)
{
    pugi::xml_document document;
    // A reply that fails to parse leaves the document empty, and the status read from it is then
    // the empty string.
    document.load_string(reply.c_str());
    return document.child("response").child_value("status");
}

// A handler that counts its calls and leaves the given user-log status.
REQUEST_HANDLER Counting(int& calls, uint32_t userLogCode = 0, const char* oid = nullptr)
{
    // Captures calls by reference, so the counter must outlive the dispatcher the handler is
    // registered on; when an oid is given it is written into the login, which the login tests rely
    // on.
    return [&calls, userLogCode, oid](const ONLINE_USER_PTR& login, const std::string&, size_t,
               std::unique_ptr<CMD_RESULT>& result, std::unique_ptr<INNER_USERLOG>& userLog) {
        ++calls;
        if (oid)
            login->oid = oid;
        result = std::make_unique<CMD_RESULT>();
        result->status = RESULT_STATUS(MODULE_SERVER, 0);
        userLog = std::make_unique<INNER_USERLOG>();
        userLog->status = RESULT_STATUS(MODULE_SERVER, userLogCode);
    };
}

// Tells the handler's reply from the dispatcher's own.
constexpr char kHandled[] = "281479271677952";

} // namespace

TEST(ReqDispatcher, TheDispatchedCodesAreTheRowsOfTheRequestTable)
{
    EXPECT_EQ(RequestCodeTable().GetName(COMMAND_KEEP_LIFE), "COMMAND_KEEP_LIFE");
    EXPECT_EQ(RequestCodeTable().GetName(COMMAND_GET_ZOLT_VERSION), "COMMAND_GET_ZOLT_VERSION");
    EXPECT_EQ(RequestCodeTable().GetName(COMMAND_USER_LOGIN), "COMMAND_USER_LOGIN");
}

TEST(ReqDispatcher, ACodeWithoutHandlerIsAnsweredByHandWithStartAndNumberedEnd)
{
    CZOLTReqDispatcher dispatcher;
    CFakeConnection connection;
    // Groups 1 and 2 capture the start and end times, and group 3 captures the number after the
    // end's decimal point.
    const std::regex form("<response version=\"1\"><status>281479271682053</status><start>" + kTime +
        "</start><end>" + kTime + R"(\.(\d+)</end></response>)");

    std::smatch first;
    const std::string reply = Request(dispatcher, connection, kCreateWindow);
    ASSERT_TRUE(std::regex_match(reply, first, form)) << reply;
    // The first request on this dispatcher is numbered 1.
    EXPECT_EQ(first[3], "1");
    // Both times share one fixed-width format, so comparing them as strings orders them in time.
    EXPECT_LE(first[1].str(), first[2].str());

    std::smatch second;
    const std::string next = Request(dispatcher, connection, COMMAND_KEEP_LIFE);
    ASSERT_TRUE(std::regex_match(next, second, form)) << next;
    // A second request, with another code, takes the next number, so the count runs per dispatcher
    // rather than per code.
    EXPECT_EQ(second[3], "2");
}

TEST(ReqDispatcher, OnlyKeepLifeVersionAndLoginRunBeforeALogin)
{
    CZOLTReqDispatcher dispatcher;
    CFakeConnection connection;
    int keepLife = 0, version = 0, create = 0;
    dispatcher.RegisterHandler(COMMAND_KEEP_LIFE, Counting(keepLife));
    dispatcher.RegisterHandler(COMMAND_GET_ZOLT_VERSION, Counting(version));
    dispatcher.RegisterHandler(kCreateWindow, Counting(create));

    EXPECT_EQ(StatusOf(Request(dispatcher, connection, COMMAND_KEEP_LIFE)), kHandled);
    EXPECT_EQ(StatusOf(Request(dispatcher, connection, COMMAND_GET_ZOLT_VERSION)), kHandled);
    // Without a login, create-window is refused with a status of the dispatcher's own, and its
    // handler never runs.
    EXPECT_EQ(StatusOf(Request(dispatcher, connection, kCreateWindow)), "281479271682065");
    EXPECT_EQ(keepLife, 1);
    EXPECT_EQ(version, 1);
    EXPECT_EQ(create, 0);
}

TEST(ReqDispatcher, ALoginWhoseUserLogSucceedsLogsTheConnectionInOnce)
{
    CZOLTReqDispatcher dispatcher;
    CFakeConnection connection;
    int logins = 0, create = 0;
    ONLINE_USER_PTR seenByHandler;
    dispatcher.RegisterHandler(COMMAND_USER_LOGIN, Counting(logins, 0, "KOLM_CLIENT.op"));
    dispatcher.RegisterHandler(kCreateWindow,
        [&](const ONLINE_USER_PTR& login, const std::string&, size_t, std::unique_ptr<CMD_RESULT>&,
            std::unique_ptr<INNER_USERLOG>&) {
            ++create;
            seenByHandler = login;
        });

    // The login handler sets the oid and leaves a user log with status 0, which marks the
    // connection as logged in.
    EXPECT_EQ(StatusOf(Request(dispatcher, connection, COMMAND_USER_LOGIN)), kHandled);
    ONLINE_USER_PTR login;
    ASSERT_TRUE(connection.GetLogin(login));
    EXPECT_EQ(login->oid, "KOLM_CLIENT.op");
    // Besides the oid, the dispatcher fills the login from the connection: type 2, the peer
    // address as user, the local address, handle 7 and the login time.
    EXPECT_EQ(login->type, 2);
    EXPECT_EQ(login->user, "10.1.2.3:40567");
    EXPECT_EQ(login->address, "10.1.2.1");
    EXPECT_EQ(login->handle, 7);
    EXPECT_TRUE(std::regex_match(login->logintime, std::regex(kTime))) << login->logintime;

    Request(dispatcher, connection, kCreateWindow);
    EXPECT_EQ(create, 1);
    // Later requests on the connection hand their handlers the same login object.
    EXPECT_EQ(seenByHandler, login);

    const std::string again = Request(dispatcher, connection, COMMAND_USER_LOGIN);
    // A second login on a logged-in connection never reaches the handler; the dispatcher answers
    // it with a success status and a version record.
    EXPECT_EQ(StatusOf(again), "281479271677952");
    EXPECT_NE(again.find("<record><version>ZOLT5.5</version></record>"), std::string::npos) << again;
    EXPECT_EQ(logins, 1);
}

TEST(ReqDispatcher, ALoginWhoseUserLogFailsOrIsMissingLeavesTheConnectionOut)
{
    // One pass leaves a user log whose status is not 0, the other leaves no user log at all.
    for (const bool leaveUserLog : {true, false}) {
        CZOLTReqDispatcher dispatcher;
        CFakeConnection connection;
        int logins = 0;
        if (leaveUserLog) {
            dispatcher.RegisterHandler(COMMAND_USER_LOGIN, Counting(logins, 0x1010, "KOLM_CLIENT.op"));
        } else {
            dispatcher.RegisterHandler(COMMAND_USER_LOGIN,
                [&](const ONLINE_USER_PTR& login, const std::string&, size_t, std::unique_ptr<CMD_RESULT>&,
                    std::unique_ptr<INNER_USERLOG>&) { login->oid = "KOLM_CLIENT.op"; });
        }
        Request(dispatcher, connection, COMMAND_USER_LOGIN);
        EXPECT_FALSE(connection.IsLoggedIn()) << leaveUserLog;
    }
}

TEST(ReqDispatcher, AHandlersExceptionBecomesAFailedReply)
{
    struct CASE {
        std::function<void()> raise;
        std::string record;
        std::string debugLine;
    };
    // A standard exception's message goes escaped into an errorinfo record and raw into the debug
    // output; any other thrown value gives no record and a fixed debug line.
    const CASE cases[] = {
        {[] { throw std::runtime_error("a<b"); }, "<record><errorinfo>a&lt;b</errorinfo></record>", "a<b"},
        {[] { throw 42; }, "", "\nDispatch exception......"},
    };
    for (const CASE& c : cases) {
        CZOLTReqDispatcher dispatcher;
        CFakeConnection connection;
        dispatcher.RegisterHandler(COMMAND_KEEP_LIFE,
            [&c](const ONLINE_USER_PTR&, const std::string&, size_t, std::unique_ptr<CMD_RESULT>& result,
                std::unique_ptr<INNER_USERLOG>&) {
                result = std::make_unique<CMD_RESULT>();
                // Throws after filling the result, so the reply shows the exception's status
                // rather than the result the handler set.
                c.raise();
            });
        CapturedDebugOutput output;
        const std::string reply = Request(dispatcher, connection, COMMAND_KEEP_LIFE);

        pugi::xml_document document;
        // The reply must still parse as XML, escaping included.
        EXPECT_TRUE(document.load_string(reply.c_str())) << reply;
        EXPECT_EQ(StatusOf(reply), "281483566645247");
        if (c.record.empty())
            EXPECT_EQ(reply.find("<record>"), std::string::npos) << reply;
        else
            EXPECT_NE(reply.find(c.record), std::string::npos) << reply;
        EXPECT_NE(output.Text().find(c.debugLine), std::string::npos) << output.Text();
    }
}

TEST(ReqDispatcher, TheLogLineNumbersTheRequestShowsShortBodiesAndTheReply)
{
    const auto log = std::make_shared<CRecordingLog>();
    // Installs a recording log so each request's log line can be compared whole.
    SetDebugLog(log);
    CZOLTReqDispatcher dispatcher;
    CFakeConnection connection;
    // The two bodies sit on either side of the point where the log stops showing a body, a limit
    // measured in UTF-16 units rather than bytes.
    const std::string shortBody = std::string(127, 'a') + "\xC3\xA9";  // 128 UTF-16 units in 129 bytes
    const std::string longBody = std::string(128, 'a') + "\xC3\xA9";   // 129 units

    const std::string firstReply = Request(dispatcher, connection, kCreateWindow, shortBody);
    const std::string secondReply = Request(dispatcher, connection, kCreateWindow, longBody);
    const std::string thirdReply = Request(dispatcher, connection, 0x80000001u, "");
    // Detached before the assertions, so a failing ASSERT cannot leave the recording log
    // installed.
    SetDebugLog(nullptr);

    ASSERT_EQ(log->calls.size(), 3u);
    // A log line holds the request number, the code in hex with its table name, the body if it is
    // short enough, and the reply.
    EXPECT_EQ(log->calls[0], "stream:\n1.0x3001=COMMAND_CREATE_WINDOW:\n" + shortBody + "\n" + firstReply);
    // One unit over the limit, the body line is left empty.
    EXPECT_EQ(log->calls[1], "stream:\n2.0x3001=COMMAND_CREATE_WINDOW:\n\n" + secondReply);
    // An unknown code takes the table's default name, and its hex is printed sign-extended to 64
    // bits.
    EXPECT_EQ(log->calls[2],
        "stream:\n3.0xffffffff80000001=" + RequestCodeTable().DefaultName() + ":\n\n" + thirdReply);
}

TEST(ReqDispatcher, TheArchiveReplyReadsLikeTheHandWrittenOne)
{
    CMD_RESULT archived;
    CMD_RESULT_NOT_SERIALIZE written;
    // Both objects get the same status and times, so only their serializers differ.
    for (CMD_RESULT* result : {&archived, static_cast<CMD_RESULT*>(&written)}) {
        result->status = RESULT_STATUS(MODULE_SERVER, 0x1005);
        result->start = "2024-01-02 03:04:05";
        result->end = "2024-01-02 03:04:06.9";
    }
    std::ostringstream a, b;
    archived.Serialize(a);
    written.Serialize(b);
    EXPECT_EQ(a.str(), b.str());

    // Without start and end, the archive reply writes only the status.
    archived.start.reset();
    archived.end.reset();
    std::ostringstream bare;
    archived.Serialize(bare);
    EXPECT_EQ(bare.str(), "<response version=\"1\"><status>281479271682053</status></response>");
}

TEST(ReqDispatcher, RequestsOnSeveralThreadsGetOneEndNumberEach)
{
    CZOLTReqDispatcher dispatcher;
    constexpr int kThreads = 4, kEach = 25;
    std::vector<std::vector<std::string>> replies(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&dispatcher, &replies, t] {
            // Each thread uses its own connection, so the dispatcher is the only thing the threads
            // share.
            CFakeConnection connection;
            for (int i = 0; i < kEach; ++i)
                replies[t].push_back(Request(dispatcher, connection, 0x3001));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    std::set<int> numbers;
    const std::regex end(R"(<end>[^<]*\.(\d+)</end>)");
    for (const auto& ofThread : replies) {
        for (const std::string& reply : ofThread) {
            std::smatch match;
            ASSERT_TRUE(std::regex_search(reply, match, end)) << reply;
            numbers.insert(std::stoi(match[1]));
        }
    }
    // 100 distinct numbers with 100 as the largest: no end number went to two requests.
    EXPECT_EQ(numbers.size(), size_t{kThreads * kEach});
    EXPECT_EQ(*numbers.rbegin(), kThreads * kEach);
}
