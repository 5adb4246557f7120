#pragma once

#include <cstdint>

// Codes of the cube SDK (module MODULE_CUBESDK).
inline constexpr uint32_t CUBESDK_NO_MARROW_LINK = 0x100B;
inline constexpr uint32_t CUBESDK_NO_TAVIK_CLIENT = 0x1028;
