/*
 * Init and Uninit flip the initialised flag and start or stop the broadcaster; the match-mode
 * option stays registered after Uninit.
 */
#include "core/ZOLTReqDispatcher.h"

#include "core/SysOptMgr.h"
#include "core/ZOLTMsgBroadcaster.h"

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
    CZOLTMsgBroadcaster::GetInstance().Stop();
}
