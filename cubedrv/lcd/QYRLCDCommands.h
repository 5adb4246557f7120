/*
 * Names the one-byte command codes carried in the QYR LCD panel frames, for settings, queries and
 * picture data.
 */
#pragma once

#include <cstdint>

// Command bytes of the QYR LCD panels; a request for all cubes sets bit 7.
namespace QYRLCD_COMMAND {
inline constexpr uint8_t INPUT_SOURCE = 0x05;
inline constexpr uint8_t VERSIONS = 0x06;
inline constexpr uint8_t MODEL = 0x07;
inline constexpr uint8_t TEST_PATTERN = 0x08;
inline constexpr uint8_t TEMPERATURE = 0x0A;
inline constexpr uint8_t FANS = 0x0B;
inline constexpr uint8_t SETTING_908 = 0x0C;
inline constexpr uint8_t LOOP_INPUT = 0x0D;
inline constexpr uint8_t SETTING_30 = 0x0E;
inline constexpr uint8_t LOOP_OFFSETS = 0x10;
inline constexpr uint8_t LOOP_CONFIGURATION = 0x12;
inline constexpr uint8_t COLOR_TEMPERATURE = 0x13;
inline constexpr uint8_t BLACK_SCREEN_OFFSET = 0x14;
inline constexpr uint8_t WINDOW = 0x15;
inline constexpr uint8_t SETTING_13 = 0x16;
inline constexpr uint8_t OSD_KEY = 0x17;
inline constexpr uint8_t SYNCHRONIZE = 0x18;
inline constexpr uint8_t POWER_QUERY = 0x19;
inline constexpr uint8_t WHITE_BALANCE = 0x1A;
// OFFSETS, PICTURE and LOOP_OFFSETS are the analog query steps decoded in QYRLCDChannelValues.cpp.
// The setter table writes them as decimal 27, 28 and 16, and writes HDMI_LEVEL as 39.
inline constexpr uint8_t OFFSETS = 0x1B;
inline constexpr uint8_t PICTURE = 0x1C;
inline constexpr uint8_t SETTING_14 = 0x1F;
inline constexpr uint8_t GAMMA_CHOICE = 0x21;
inline constexpr uint8_t GAMMA_POINT = 0x22;
inline constexpr uint8_t ANTI_AGING = 0x23;
inline constexpr uint8_t STATUS = 0x24;
inline constexpr uint8_t PANEL_INFO = 0x25;
inline constexpr uint8_t SETTING_26 = 0x26;
inline constexpr uint8_t HDMI_LEVEL = 0x27;
// Equals WINDOW (0x15) with bit 7 set, so by the rule above it is the all-cubes form of that
// command.
inline constexpr uint8_t CLOSE_ALL_WINDOWS = 0x95;
} // namespace QYRLCD_COMMAND
