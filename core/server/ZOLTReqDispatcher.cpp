/*
 * Sets up and tears down the request side of the server. Init starts the broadcaster and registers
 * the match-mode option. StartListening opens each configured command port and an event port one
 * above it. Uninit stops the broadcaster's thread and its event server.
 */
#include "core/server/ZOLTReqDispatcher.h"

#include "core/diagnostics/DebugLog.h"
#include "core/options/SysOptMgr.h"
#include "core/server/ServerEndpoints.h"
#include "core/server/ZOLTMsgBroadcaster.h"
#include "core/server/ZOLTSnapshotMgr.h"
#include "model/helpers/TimeText.h"

#include <utility>

RESULT_STATUS CZOLTReqDispatcher::Init()
{
    initialised_ = true;
    CZOLTMsgBroadcaster::GetInstance().Start();
    matchMode_ = std::make_shared<CResMatchMode>();
    CSysOptMgr::GetInstance().Add(matchMode_);
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CZOLTReqDispatcher::Uninit()
{
    initialised_ = false;
    CZOLTMsgBroadcaster& broadcaster = CZOLTMsgBroadcaster::GetInstance();
    broadcaster.Stop();
    // The broadcaster's own Stop hides CNetServer::Stop, so naming the base is what closes the
    // event port.
    broadcaster.CNetServer::Stop();
}

void CZOLTReqDispatcher::StartListening()
{
    auto log = std::make_unique<std::ostringstream>();
    for (const SERVER_ENDPOINT& endpoint : ReadServerEndpoints()) {
        Listen(endpoint.host, endpoint.port, *log);
        CZOLTMsgBroadcaster::GetInstance().Listen(endpoint.host, endpoint.port + 1, *log);
    }
    if (const std::shared_ptr<CDebugLog> debugLog = GetDebugLog())
        debugLog->WriteStreamA(log);
}

void CZOLTReqDispatcher::RegisterHandler(uint32_t code, REQUEST_HANDLER handler)
{
    handlers_[code] = std::move(handler);
}

std::string CZOLTReqDispatcher::StampEndTime()
{
    std::string now;
    GetUtcDateTimeText(now);
    std::lock_guard lock(endTimeLock_);
    // The sequence goes up under the lock, so two calls with the same time text still differ,
    // ending in ".1" and ".2".
    return now + "." + std::to_string(endTimeSequence_++);
}

CZOLTSnapshotMgr& CZOLTReqDispatcher::Snapshot()
{
    return snapshot_ ? *snapshot_ : CZOLTSnapshotMgr::GetInstance();
}
