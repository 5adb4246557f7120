#include "store/ZOLTResourceMgr.h"

void CZOLTResourceMgr::Start()
{
    // No database provider is loaded yet: the manager stays without one.
    hasMainProvider_ = false;
}

RESULT_STATUS CZOLTResourceMgr::InitForServer()
{
    Start();
    if (!HasMainProvider())
        return RESULT_STATUS(MODULE_SERVER, RESMGR_NO_PROVIDER);
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CZOLTResourceMgr::UnloadProviders()
{
    hasMainProvider_ = false;
}
