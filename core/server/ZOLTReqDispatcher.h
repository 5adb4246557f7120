#pragma once

#include "core/logs/UserLog.h"
#include "core/logs/UserLogManager.h"
#include "core/options/ResMatchMode.h"
#include "core/server/CmdResult.h"
#include "core/server/NetServer.h"
#include "core/server/RequestConnection.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

class CZOLTSnapshotMgr;

// A request handler: the login record (empty for the requests allowed before a login), the body, its length
// in UTF-16 units, and the slots for the reply and the user-log record, which the handler fills.
using REQUEST_HANDLER = std::function<void(const ONLINE_USER_PTR& login, const std::string& body, size_t length,
    std::unique_ptr<CMD_RESULT>& result, std::unique_ptr<INNER_USERLOG>& userLog)>;

// The request dispatcher: runs one request of a client connection through its handler under the login rules
// and writes the reply; its server is the request server's command port. Its init starts the message
// broadcaster's thread and registers the option "Resource-Match-Mode"; its uninit stops the thread and the
// broadcaster's event port. No handler is registered in the program, so every request is answered with
// 0x10001:0x1005, and nothing gives the command port a task pool.
class CZOLTReqDispatcher : public CNetServer, public CSingleton<CZOLTReqDispatcher> {
public:
    CZOLTReqDispatcher() : CNetServer(this) {}
    // Window-open requests capture into this snapshot manager instead of the process-wide one.
    explicit CZOLTReqDispatcher(CZOLTSnapshotMgr& snapshot) : CNetServer(this), snapshot_(&snapshot) {}

    RESULT_STATUS Init();
    void Uninit();

    // Listens on every endpoint of the SERVERIP item: commands on its port, events on the next one. The
    // listeners' log lines go to the debug log.
    void StartListening();
    bool IsInitialised() const { return initialised_; }

    // Before requests arrive; the map is only read while requests run.
    void RegisterHandler(uint32_t code, REQUEST_HANDLER handler);

    // Runs one request and appends the reply to the stream. Never throws: a handler's exception becomes a
    // reply with status 0x10001:0xFFFFFFFF.
    void Dispatch(CRequestConnection& connection, uint32_t code, const std::string& body, size_t length,
        const std::shared_ptr<std::ostringstream>& reply);

    // The window-open request: the walls of the body's "record", each opened by its kind, the per-wall results
    // in the reply and the user log, then a capture of the wall state.
    void OpenWindowsRequest(const ONLINE_USER_PTR& login, const std::string& body, size_t length,
        std::unique_ptr<CMD_RESULT>& result, std::unique_ptr<INNER_USERLOG>& userLog);

    // The current UTC time text, "." and the end-time sequence number, which then goes up by one.
    std::string StampEndTime();

private:
    void RunHandler(CRequestConnection& connection, uint32_t code, const std::string& body, size_t length,
        const std::shared_ptr<std::ostringstream>& reply, std::unique_ptr<CMD_RESULT>& result,
        std::unique_ptr<INNER_USERLOG>& userLog);
    CZOLTSnapshotMgr& Snapshot();

    bool initialised_ = false;
    std::map<uint32_t, REQUEST_HANDLER> handlers_;
    std::mutex endTimeLock_;
    int32_t endTimeSequence_ = 1;
    std::atomic<uint32_t> requestCounter_{0};
    // Owned here with the request records; it stays closed, so the records are built and dropped.
    CUserLogManager userLog_;
    std::shared_ptr<CResMatchMode> matchMode_;
    CZOLTSnapshotMgr* snapshot_ = nullptr;
};
