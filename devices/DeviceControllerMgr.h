#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

// The device-controller manager: controllers per device resource.
class CDeviceControllerMgr : public CSingleton<CDeviceControllerMgr> {
public:
    RESULT_STATUS Init();
    void Uninit();
};
