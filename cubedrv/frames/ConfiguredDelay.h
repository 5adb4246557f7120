#pragma once

#include <cstdint>
#include <string_view>

// Waits, through the clock, the SDK option of that name in units of 100 ms, or the given units when it is not
// set. A negative value waits nothing.
void WaitConfiguredDelay(std::string_view optionName, int32_t unitsWhenUnset);
