/*
 * Linear lookups between codes and names in the small value tables, with fixed fallbacks for the
 * 3D-mode, odd/even and HDMI-level names.
 */
#include "cubedrv/channels/ChannelValueNames.h"

std::optional<std::string_view> ChannelValueName(ChannelValueTable table, uint8_t code)
{
    // The first entry holding the code wins; a plain scan suffices for tables of a few entries.
    for (const CHANNEL_VALUE_NAME& entry : table) {
        if (entry.code == code)
            return entry.name;
    }
    return std::nullopt;
}

std::optional<uint8_t> ChannelValueCode(ChannelValueTable table, std::string_view name)
{
    for (const CHANNEL_VALUE_NAME& entry : table) {
        if (entry.name == name)
            return entry.code;
    }
    return std::nullopt;
}

std::string ChannelValueNameOrUnknown(ChannelValueTable table, uint8_t code)
{
    const std::optional<std::string_view> name = ChannelValueName(table, code);
    // Example: a code 7 missing from the table gives the prefix followed by "7".
    return name ? std::string(*name) : std::string(UNKNOWN_INPUT_TYPE_PREFIX) + std::to_string(code);
}

std::string ChannelValueNameOrEmpty(ChannelValueTable table, uint8_t code)
{
    return std::string(ChannelValueName(table, code).value_or(""));
}

std::string_view ThreeDModeName(uint8_t code)
{
    // An unknown code falls back to the name of entry 5, and ThreeDModeCode maps unknown names to
    // 5, so such a code reads back as 5.
    return ChannelValueName(THREE_D_MODE_VALUES, code).value_or(THREE_D_MODE_VALUES[5].name);
}

uint8_t ThreeDModeCode(std::string_view name)
{
    return ChannelValueCode(THREE_D_MODE_VALUES, name).value_or(5);
}

std::string_view OddEvenName(uint8_t code)
{
    return code == 0 ? "QOV3.4K3D.Odd" : "QOV3.4K3D.Even";
}

std::string_view HdmiLevelName(uint8_t level)
{
    return level == 0 ? "HDMI_ELECLLEVEL_CLOSE" : HDMI_LEVEL_OPEN;
}
