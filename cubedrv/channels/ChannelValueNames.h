#pragma once

#include "cubedrv/frames/CubeNameTables.h"
#include "model/helpers/DecimalInt.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The names under which enumerated channel values travel, compared exactly, with their codes. The two
// colour-space tables give the same names different codes: each record uses its own.
struct CHANNEL_VALUE_NAME {
    uint8_t code;
    std::string_view name;
};
using ChannelValueTable = std::span<const CHANNEL_VALUE_NAME>;

// The code of each name is its place in the table.
template <size_t N>
constexpr std::array<CHANNEL_VALUE_NAME, N> IndexedValueNames(const std::array<std::string_view, N>& names)
{
    std::array<CHANNEL_VALUE_NAME, N> values{};
    for (size_t i = 0; i < N; ++i)
        values[i] = {static_cast<uint8_t>(i), names[i]};
    return values;
}

inline constexpr CHANNEL_VALUE_NAME DECOLORATION_VALUES[] = {{0, GAIN_MODE_NAMES[0]}, {1, GAIN_MODE_NAMES[1]},
    {0x80, GAIN_MODE_NAMES[2]}, {0x81, GAIN_MODE_NAMES[3]}, {0x82, GAIN_MODE_NAMES[4]}};
inline constexpr auto FORMAT_VALUES = IndexedValueNames(VIDEO_STANDARD_NAMES);
inline constexpr CHANNEL_VALUE_NAME GAIN_VALUES[] = {{0, "AutoGain"}, {1, "ManualGain"}};
inline constexpr CHANNEL_VALUE_NAME COMPONENT_COLOR_SPACE_VALUES[] = {{0, COLOR_SPACE_NAMES[1]},
    {1, COLOR_SPACE_NAMES[0]}};
inline constexpr auto HDMI_COLOR_SPACE_VALUES = IndexedValueNames(COLOR_SPACE_NAMES);
inline constexpr auto THREE_D_MODE_VALUES = IndexedValueNames(THREE_D_MODE_NAMES);
inline constexpr CHANNEL_VALUE_NAME IMAGE_ENHANCE_VALUES[] = {{1, "DarkFieldEnhance"}, {2, "Defrog"},
    {3, "Sharpen"}};

inline constexpr std::string_view HDMI_LEVEL_OPEN = "HDMI_ELECLLEVEL_OPEN";

std::optional<std::string_view> ChannelValueName(ChannelValueTable table, uint8_t code);
std::optional<uint8_t> ChannelValueCode(ChannelValueTable table, std::string_view name);
// The name of the code, or "UNKNOWN TYPE: " and the code in decimal.
std::string ChannelValueNameOrUnknown(ChannelValueTable table, uint8_t code);
// The name of the code, or an empty text.
std::string ChannelValueNameOrEmpty(ChannelValueTable table, uint8_t code);
// 3D modes above 4 all read "3DMODE_SIDEBYSIDEHALF"; read back, any text outside the first five names gives 5.
std::string_view ThreeDModeName(uint8_t code);
uint8_t ThreeDModeCode(std::string_view name);
// 0 "QOV3.4K3D.Odd", any other value "QOV3.4K3D.Even".
std::string_view OddEvenName(uint8_t code);
// 0 "HDMI_ELECLLEVEL_CLOSE", any other value "HDMI_ELECLLEVEL_OPEN".
std::string_view HdmiLevelName(uint8_t level);

// A value text read into a field: decimal as the C library reads it (clamped to 32 bits), then cut to the
// field's width, so "300" into a u8 gives 44 and "65535" into an i16 gives -1.
template <class Field>
Field ReadChannelValue(std::string_view text)
{
    return static_cast<Field>(DecimalToInt32(text));
}
