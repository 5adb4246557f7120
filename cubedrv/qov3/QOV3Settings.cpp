/*
 * Maps the cube operations that set a value to the item each one writes on a newer engine, and
 * turns an operator's value text into that item's payload. SETTINGS holds one row per operation
 * with its item code, wait and refusal code. FindQOV3Setting picks the row, and the row's encode
 * function does the conversion; it also receives the driver's custom light level. An encoder that
 * returns no payload marks the text refused. Some operations share an item: 1 and 15 both write
 * the desktop item, and 2 and 3 both write the selector item.
 */
#include "cubedrv/qov3/QOV3Settings.h"

#include "cubedrv/frames/CubeNameTables.h"
#include "cubedrv/frames/DriverStatus.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"
#include "cubedrv/qov3/QOV3Request.h"
#include "cubedrv/qov3/QOV3ValueNames.h"
#include "model/helpers/DecimalInt.h"
#include "platform/Text.h"

#include <algorithm>
#include <cctype>

namespace {

using Payload = std::optional<QOV3_ITEM_VALUE>;

// The value sent for the last test pattern name, and by DesktopBack for "1".
constexpr uint32_t DESKTOP_BACK_INDEX = 256;
constexpr uint32_t DESKTOP_REFUSED = 0x1010;

// A signed decimal from the start of the text; 0 when there is none.
uint32_t Decimal(std::string_view value)
{
    // The signed result is reinterpreted, so "-1" becomes 0xFFFFFFFF.
    return static_cast<uint32_t>(DecimalToInt32(value));
}

Payload Power(std::string_view value, int32_t)
{
    // The match is exact and case-sensitive, so "on" is refused; ON sends 0 and OFF sends 1.
    if (value == "ON")
        return QOV3U32AndZero(0);
    if (value == "OFF")
        return QOV3U32AndZero(1);
    return std::nullopt;
}

Payload Desktop(std::string_view value, int32_t)
{
    // Unlike the other encoders, this match ignores case.
    const auto found = std::ranges::find_if(TEST_PATTERN_NAMES, [&](std::string_view name) {
        return EqualsNoCase(name, value);
    });
    if (found == TEST_PATTERN_NAMES.end())
        return std::nullopt;
    const auto index = static_cast<uint32_t>(found - TEST_PATTERN_NAMES.begin());
    // Example: the first name sends 0, and the last name sends 256 instead of its position.
    return QOV3U32(index == TEST_PATTERN_NAMES.size() - 1 ? DESKTOP_BACK_INDEX : index);
}

Payload Selector1(std::string_view value, int32_t)
{
    return QOV3Bytes3U32(8, 1, 1, Decimal(value));
}

Payload Selector2(std::string_view value, int32_t)
{
    return QOV3Bytes3U32(8, 1, 2, Decimal(value));
}

// Any text but the two single-lamp modes runs both lamps.
Payload LampWorkMode(std::string_view value, int32_t)
{
    const std::optional<uint32_t> index = FindQOV3Name(QOV3_LAMP_WORK_MODE_NAMES, value);
    // Example: LampWorkMode_A gives 1 and LampWorkMode_B gives 2; LampWorkMode_AB or an unknown
    // text gives 3, so this encoder never refuses.
    return QOV3Byte(static_cast<uint8_t>(index && *index < 2 ? *index + 1 : 3));
}

Payload Switch5(std::string_view value, int32_t)
{
    const std::optional<uint32_t> state = FindQOV3Name(QOV3_SWITCH_STATE_NAMES, value);
    // Only "0" and "1" are accepted, sent as u32 0 and 1.
    return state ? Payload(QOV3U32(*state)) : std::nullopt;
}

// "OpticsMode.Default", or a text holding "OpticsMode.Custom" directly followed by the mode number.
Payload OpticsMode(std::string_view value, int32_t)
{
    if (value == QOV3_OPTICS_MODE_DEFAULT)
        return QOV3Byte(0);
    // The prefix may stand anywhere in the text, and any text after the digits is ignored: "x
    // OpticsMode.Custom3 y" gives mode 3.
    const size_t found = value.find(QOV3_OPTICS_MODE_CUSTOM);
    if (found == std::string_view::npos)
        return std::nullopt;
    const std::string_view number = value.substr(found + QOV3_OPTICS_MODE_CUSTOM.size());
    if (number.empty() || !std::isdigit(static_cast<unsigned char>(number.front())))
        return std::nullopt;
    const uint64_t mode = ReadLeadingDecimal(number).magnitude;
    // Example: Custom10 gives 10 and Custom11 is refused; Custom0 gives 0, the same payload as the
    // default.
    return mode < QOV3_OPTICS_MODE_COUNT ? Payload(QOV3Byte(static_cast<uint8_t>(mode))) : std::nullopt;
}

Payload LumConsistentAdjust(std::string_view value, int32_t)
{
    const std::optional<uint32_t> index = FindQOV3Name(QOV3_LUM_CONSISTENT_ADJUST_NAMES, value);
    return index ? Payload(QOV3Byte(static_cast<uint8_t>(*index))) : std::nullopt;
}

Payload DecimalU32(std::string_view value, int32_t)
{
    return QOV3U32(Decimal(value));
}

Payload DecimalByte(std::string_view value, int32_t)
{
    // The decimal is cut to its low byte, so "300" sends 44.
    return QOV3Byte(static_cast<uint8_t>(Decimal(value)));
}

// An unknown mode sends level 0.
Payload LightMode(std::string_view value, int32_t customLightLevel)
{
    // Custom sends the level passed in by the caller instead of a level from the table.
    if (value == QOV3_LIGHT_MODE_CUSTOM)
        return QOV3U32(static_cast<uint32_t>(customLightLevel));
    const auto found =
        std::ranges::find_if(QOV3_LIGHT_MODES, [&](const QOV3_LIGHT_MODE& mode) { return mode.name == value; });
    // Example: LightMode_NORMAL sends 80, and an unknown name sends 0, the same as
    // LightMode_DEFAULT.
    return QOV3U32(found == QOV3_LIGHT_MODES.end() ? 0 : found->level);
}

Payload Switch11(std::string_view value, int32_t)
{
    // Inverted as for power: OFF sends 1 and ON sends 0, and any other text is refused.
    if (value == "OFF")
        return QOV3ByteAndOne(1);
    if (value == "ON")
        return QOV3ByteAndOne(0);
    return std::nullopt;
}

Payload DesktopBack(std::string_view value, int32_t)
{
    // Any text other than exactly "1" sends 0.
    return QOV3U32(value == "1" ? DESKTOP_BACK_INDEX : 0);
}

Payload DoubleDesktop(std::string_view value, int32_t)
{
    // Only the exact first name sends 0; every other text, known or not, sends 1.
    return QOV3Byte(value == QOV3_DOUBLE_DESKTOP_NAMES[0] ? 0 : 1);
}

Payload Trigger(std::string_view, int32_t)
{
    // The text is ignored, and the operation always writes 0.
    return QOV3Byte(0);
}

// Each row holds operation, item code, wait, refusal code and encoder. Operations 4, 6 and 9 use
// the 180000 ms wait. The operation numbers have gaps, and a missing one such as 10 has no row.
constexpr QOV3_SETTING SETTINGS[] = {
    {0, QOV3_ITEM_POWER, QOV3_WAIT_MS, POWER_REFUSED, Power},
    {1, QOV3_ITEM_DESKTOP, QOV3_WAIT_MS, DESKTOP_REFUSED, Desktop},
    {2, QOV3_ITEM_SELECTOR, QOV3_WAIT_MS, 0, Selector1},
    {3, QOV3_ITEM_SELECTOR, QOV3_WAIT_MS, 0, Selector2},
    {4, QOV3_ITEM_LAMP_WORK_MODE, QOV3_SLOW_WAIT_MS, 0x1015, LampWorkMode},
    {5, QOV3_ITEM_SWITCH_5, QOV3_WAIT_MS, 0x1014, Switch5},
    {6, QOV3_ITEM_OPTICS_MODE, QOV3_SLOW_WAIT_MS, 0x1022, OpticsMode},
    {7, QOV3_ITEM_LUM_CONSISTENT_ADJUST, QOV3_WAIT_MS, 0x101F, LumConsistentAdjust},
    {8, QOV3_ITEM_SETTING_8, QOV3_WAIT_MS, 0, DecimalU32},
    {9, QOV3_ITEM_LIGHT_MODE, QOV3_SLOW_WAIT_MS, 0, LightMode},
    {11, QOV3_ITEM_SWITCH_11, QOV3_WAIT_MS, POWER_REFUSED, Switch11},
    {12, QOV3_ITEM_SETTING_12, QOV3_WAIT_MS, 0, DecimalByte},
    {15, QOV3_ITEM_DESKTOP, QOV3_WAIT_MS, DESKTOP_REFUSED, DesktopBack},
    {16, QOV3_ITEM_DOUBLE_DESKTOP, QOV3_WAIT_MS, POWER_REFUSED, DoubleDesktop},
    {28, QOV3_ITEM_SETTING_28, QOV3_WAIT_MS, 0, DecimalByte},
    {29, QOV3_ITEM_TRIGGER_29, QOV3_WAIT_MS, 0, Trigger},
};

} // namespace

const QOV3_SETTING* FindQOV3Setting(uint32_t operation)
{
    // A linear search by operation; the pointer returned addresses the static table, so it stays
    // valid for the whole program.
    const auto found = std::ranges::find(SETTINGS, operation, &QOV3_SETTING::operation);
    return found == std::end(SETTINGS) ? nullptr : found;
}

std::optional<uint32_t> FindQOV3Name(std::span<const std::string_view> names, std::string_view name)
{
    // The first equal entry wins, and its position in the list is returned.
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<uint32_t>(found - names.begin());
}
