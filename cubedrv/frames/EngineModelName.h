#pragma once

#include <string>
#include <string_view>

// The model name of an engine code, compared exactly; "" for a code not known.
std::string EngineModelName(std::string_view engineCode);
