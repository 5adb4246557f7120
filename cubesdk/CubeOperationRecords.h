#pragma once

#include "model/WndOpResult.h"

#include <list>
#include <map>
#include <string>

// A named cube operation and its value text ("CubePower", "1").
struct CUBE_OPERATION_ITEM {
    std::string name;
    std::string value;
};

// A property the caller asks for by name, and its value per cube name ("03-07").
struct CUBE_VALUE_RECORD {
    std::string name;
    std::map<std::string, std::string> values;
};

using DEVICE_CMD_RESULT_LIST = std::list<DEVICE_CMD_RESULT>;
