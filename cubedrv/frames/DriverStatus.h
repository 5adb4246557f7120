#pragma once

#include "platform/ResultStatus.h"

#include <cstdint>

// Codes that more than one driver family reports for the same fault.
inline constexpr uint32_t EMPTY_REPLY = 0x1011;
inline constexpr uint32_t POWER_REFUSED = 0x1013;
inline constexpr uint32_t QUERY_NOT_SERVED = 0x1024;
inline constexpr uint32_t OPERATION_NOT_SERVED = 0x1025;
inline constexpr uint32_t OSD_KEY_REFUSED = 0x1034;

// A driver's own status: the code under the cube SDK's module tag.
constexpr RESULT_STATUS DriverStatus(uint32_t code)
{
    return {MODULE_CUBESDK, code};
}
