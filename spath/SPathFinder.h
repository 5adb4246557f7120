#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

// The signal-path finder: init runs once per process and sets the initialised flag on success.
class CSPathFinder : public CSingleton<CSPathFinder> {
public:
    RESULT_STATUS Init();
    RESULT_STATUS Uninit();
    bool initialised = false;
};
