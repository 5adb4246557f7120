#pragma once

#include "cubesdk/tables/CubeValueRecord.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"

#include <list>
#include <map>
#include <string>

// A named cube operation and its value text ("CubePower", "1").
struct CUBE_OPERATION_ITEM {
    std::string name;
    std::string value;
};

// A named query and the main value each answering cube gave: cube name ("rr-cc") -> value text.
struct CUBE_OPERATION_QUERY {
    std::string name;
    std::map<std::string, std::string> values;
};

// The outcome of an operation per cube: cube id -> status.
using CUBE_RESULT_MAP = std::map<std::string, RESULT_STATUS>;

using DEVICE_CMD_RESULT_LIST = std::list<DEVICE_CMD_RESULT>;
