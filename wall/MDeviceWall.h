#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

// The walls of matrix-device outputs.
class CMDeviceWall : public CSingleton<CMDeviceWall> {
public:
    RESULT_STATUS Init();
};
