#pragma once

#include <cstdint>

// Commands of the serial frames that load and read a newer engine's input channels.
inline constexpr uint8_t QOV3_COMMAND_CHANNEL = 0x10;
inline constexpr uint8_t QOV3_COMMAND_IMAGE_ENHANCE = 0x02;
inline constexpr uint8_t QOV3_COMMAND_ODD_EVEN = 0x06;
