#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

// The multi-wall manager: the cube walls and the cube SDK behind them.
class CMultiWall : public CSingleton<CMultiWall> {
public:
    RESULT_STATUS Init();
    void Uninit();
};
