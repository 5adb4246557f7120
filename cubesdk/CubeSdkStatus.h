#pragma once

#include <cstdint>

// Codes of the cube SDK (module MODULE_CUBESDK).
inline constexpr uint32_t CUBESDK_NOT_ALL_SAVED = 1; // a settings file could not be written
inline constexpr uint32_t CUBESDK_NO_MARROW_LINK = 0x100B;
inline constexpr uint32_t CUBESDK_NO_TAVIK_CLIENT = 0x1028;
inline constexpr uint32_t CUBESDK_NO_SDK_CONFIG = 0x1039; // "LCDSDKConfig.xml" missing, not XML or not written
inline constexpr uint32_t CUBESDK_WALL_NOT_BUILT = 0x1008;
