#pragma once

#include "cubesdk/CubeValueRecord.h"
#include "model/WndOpResult.h"

#include <list>
#include <string>

// A named cube operation and its value text ("CubePower", "1").
struct CUBE_OPERATION_ITEM {
    std::string name;
    std::string value;
};

using DEVICE_CMD_RESULT_LIST = std::list<DEVICE_CMD_RESULT>;
