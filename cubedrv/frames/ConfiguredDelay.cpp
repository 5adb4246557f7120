/*
 * Reads a delay option from the installed host and sleeps that many tenths of a second, clamped
 * below at 0 and above at UINT32_MAX ms.
 */
#include "cubedrv/frames/ConfiguredDelay.h"

#include "cubedrv/frames/CubeDriverHost.h"
#include "model/helpers/DecimalInt.h"
#include "platform/Clock.h"

#include <algorithm>

void WaitConfiguredDelay(std::string_view optionName, int32_t unitsWhenUnset)
{
    const std::optional<std::string> text = CubeDriverHost().ConfigValue(optionName);
    const int64_t units = std::max(text ? DecimalToInt32(*text) : unitsWhenUnset, 0);
    // The product is taken in 64 bits, so 5 units give 500 ms and a huge count clamps to
    // UINT32_MAX instead of wrapping.
    SleepMs(static_cast<uint32_t>(std::min<int64_t>(units * 100, UINT32_MAX)));
}
