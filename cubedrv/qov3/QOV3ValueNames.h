#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Value texts of the newer engines' cube operations, set and read alike.

// Power state answers 0 and 1; a setting sends "ON" as 0 and "OFF" as 1.
inline constexpr auto QOV3_POWER_STATE_NAMES = std::to_array<std::string_view>({"OFF", "ON"});
// Values 1 to 3.
inline constexpr auto QOV3_LAMP_WORK_MODE_NAMES =
    std::to_array<std::string_view>({"LampWorkMode_A", "LampWorkMode_B", "LampWorkMode_AB"});
inline constexpr auto QOV3_SWITCH_STATE_NAMES = std::to_array<std::string_view>({"0", "1"});
inline constexpr auto QOV3_LUM_CONSISTENT_ADJUST_NAMES = std::to_array<std::string_view>(
    {"LumConsistentAdjust_Interval", "LumConsistentAdjust_Close", "LumConsistentAdjust_Once"});
inline constexpr auto QOV3_DOUBLE_DESKTOP_NAMES =
    std::to_array<std::string_view>({"DoubleDesktop_AutoSwitch", "DoubleDesktop_ManualSwitch"});

// "OpticsMode.Default" is mode 0, "OpticsMode.Custom1" to "OpticsMode.Custom10" the modes 1 to 10.
inline constexpr std::string_view QOV3_OPTICS_MODE_DEFAULT = "OpticsMode.Default";
inline constexpr std::string_view QOV3_OPTICS_MODE_CUSTOM = "OpticsMode.Custom";
inline constexpr uint32_t QOV3_OPTICS_MODE_COUNT = 11;

struct QOV3_LIGHT_MODE {
    std::string_view name;
    uint32_t level;
};
inline constexpr auto QOV3_LIGHT_MODES = std::to_array<QOV3_LIGHT_MODE>(
    {{"LightMode_HIGH", 100}, {"LightMode_NORMAL", 80}, {"LightMode_SAVE", 60}, {"LightMode_DEFAULT", 0}});
// Any other level: the driver's custom light level.
inline constexpr std::string_view QOV3_LIGHT_MODE_CUSTOM = "LightMode_CUSTOM";

// State answers: the text of a non-zero value, then of 0.
inline constexpr auto QOV3_UNIT_STATE_NAMES = std::to_array<std::string_view>({"NORMAL", "UNNORMAL"});
inline constexpr auto QOV3_FAN_STATE_NAMES = std::to_array<std::string_view>({"FAN_UNNORMAL", "NORMAL"});
inline constexpr auto QOV3_SHUTTER_STATE_NAMES = std::to_array<std::string_view>({"PULP_OPEN", "PULP_CLOSE"});
