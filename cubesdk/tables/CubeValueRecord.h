#pragma once

#include <map>
#include <string>

// The values that cubes report for one property: cube name ("rr-cc") -> value text.
struct CUBE_VALUE_RECORD {
    std::string name;
    std::map<std::string, std::string> values;
};
