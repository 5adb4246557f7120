#pragma once

#include "platform/ResultStatus.h"

#include <cstdint>
#include <string>

// Service URLs and statuses that the cube-wall tests share.
namespace cube_wall_test {

inline const std::string kCom3 = "Tavik://127.0.0.1/COM=3&SETTING=115200,N,8,1";
inline const std::string kSystem7 = "Marrow://127.0.0.1:5800/SysId=7";
inline constexpr RESULT_STATUS kDone(MODULE_CUBESDK, 0);
inline constexpr RESULT_STATUS kSent(MODULE_CUBE_TRANSPORT, 0);
// The serial link does not carry an exchange that expects replies.
inline constexpr RESULT_STATUS kNotCarried(MODULE_CUBE_TRANSPORT, 1);

constexpr RESULT_STATUS Sdk(uint32_t code)
{
    return RESULT_STATUS(MODULE_CUBESDK, code);
}

} // namespace cube_wall_test
