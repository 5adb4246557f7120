/*
 * Initialising the manager only reports success tagged with the server module, and uninitialising
 * does nothing.
 */
#include "devices/DeviceControllerMgr.h"

RESULT_STATUS CDeviceControllerMgr::Init()
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CDeviceControllerMgr::Uninit() {}
