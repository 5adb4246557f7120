#include "core/ZOLTReqDispatcher.h"

RESULT_STATUS CZOLTReqDispatcher::Init()
{
    initialised_ = true;
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CZOLTReqDispatcher::Uninit()
{
    initialised_ = false;
}
