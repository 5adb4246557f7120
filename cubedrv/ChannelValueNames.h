#pragma once

#include "model/DecimalInt.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The names under which enumerated channel values travel, compared exactly. The two colour-space tables
// give the same names different codes: each record uses its own.
struct CHANNEL_VALUE_NAME {
    uint8_t code;
    std::string_view name;
};
using ChannelValueTable = std::span<const CHANNEL_VALUE_NAME>;

inline constexpr CHANNEL_VALUE_NAME DECOLORATION_VALUES[] = {{0, "Automatic"}, {1, "Forbidded"}, {0x80, "Manual-1"},
    {0x81, "Manual-2"}, {0x82, "Manual-3"}};
inline constexpr CHANNEL_VALUE_NAME FORMAT_VALUES[] = {{0, "AUTO"}, {1, "NTSC"}, {2, "PAL"}, {3, "SECAM"}};
inline constexpr CHANNEL_VALUE_NAME GAIN_VALUES[] = {{0, "AutoGain"}, {1, "ManualGain"}};
inline constexpr CHANNEL_VALUE_NAME COMPONENT_COLOR_SPACE_VALUES[] = {{0, "QOV3.COLORSPACE.RGB"},
    {1, "QOV3.COLORSPACE.YUV"}};
inline constexpr CHANNEL_VALUE_NAME HDMI_COLOR_SPACE_VALUES[] = {{0, "QOV3.COLORSPACE.YUV"},
    {1, "QOV3.COLORSPACE.RGB"}, {2, "QOV3.COLORSPACE.YCRCB"}};
inline constexpr CHANNEL_VALUE_NAME THREE_D_MODE_VALUES[] = {{0, "3DMODE_2D"}, {1, "3DMODE_FRAMESEQUENTIAL"},
    {2, "3DMODE_FRAMEPACKING"}, {3, "3DMODE_SIDEBYSIDEFULL"}, {4, "3DMODE_TOPANDBOTTOM"},
    {5, "3DMODE_SIDEBYSIDEHALF"}};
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
