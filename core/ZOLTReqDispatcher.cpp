#include "core/ZOLTReqDispatcher.h"

#include "core/SysOptMgr.h"

RESULT_STATUS CZOLTReqDispatcher::Init()
{
    initialised_ = true;
    matchMode_ = std::make_shared<CResMatchMode>();
    CSysOptMgr::GetInstance().Add(matchMode_);
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CZOLTReqDispatcher::Uninit()
{
    initialised_ = false;
}
