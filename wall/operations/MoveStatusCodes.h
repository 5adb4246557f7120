#pragma once

#include <cstdint>

// The codes that a window's move reports under the server's module tag.
inline constexpr uint32_t MOVE_NO_ROADS = 0x3005;
inline constexpr uint32_t MOVE_NO_ROUTE = 0x3007;
// An accepted move that was given up or rolled back: its window went back as it was.
inline constexpr uint32_t MOVE_ABANDONED = 0x3009;
inline constexpr uint32_t MOVE_POSITION_REFUSED = 0x3010;
