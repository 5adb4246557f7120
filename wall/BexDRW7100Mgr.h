#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

// The processors' IP-video inputs.
class CBexDRW7100Mgr : public CSingleton<CBexDRW7100Mgr> {
public:
    RESULT_STATUS Init();
};
