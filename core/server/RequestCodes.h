#pragma once

#include <cstdint>

// The request codes that the dispatcher itself tells apart; the names are those of the request-code vocabulary.
inline constexpr uint32_t COMMAND_KEEP_LIFE = 0x1;
inline constexpr uint32_t COMMAND_GET_ZOLT_VERSION = 0x1001;
inline constexpr uint32_t COMMAND_USER_LOGIN = 0x1002;
