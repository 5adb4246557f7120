/*
 * Turns one reply item into the text of the operation that asked for it, choosing a decoder by the
 * reply's item code. Most decoders read a value with ReadQOV3ReplyValue and render it as a table
 * name, a number with a unit, an on/off state or fixed-width text. Status is preset to 0x1019, so
 * an item code outside the switch returns true with that status and leaves the text untouched. The
 * light-mode, version and board-type decoders also update driver state that later requests read,
 * such as customLightLevel, mainVersion and procBoardType.
 */
#include "cubedrv/qov3/ProjectorQOV3.h"

#include "cubedrv/frames/CubeNameTables.h"
#include "cubedrv/frames/DriverStatus.h"
#include "cubedrv/frames/UnitText.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"
#include "cubedrv/qov3/QOV3Reply.h"
#include "cubedrv/qov3/QOV3ValueNames.h"

#include <algorithm>

namespace {

constexpr uint32_t ITEM_WITHOUT_TEXT = 0x1019;
// A desktop index above this position is clamped to it.
constexpr uint32_t DESKTOP_BACK_POSITION = 16;
constexpr uint32_t UNIT_FAN_SPEED = 0;
constexpr uint32_t UNIT_TEMPERATURE = 1;
constexpr uint32_t UNIT_HOURS = 2;
constexpr uint32_t UNIT_NONE = 11;

using Reply = std::span<const uint8_t>;
using Names = std::span<const std::string_view>;

// ReadValue always overwrites status, and returns true exactly when the read succeeded.
template <class VALUE>
bool ReadValue(Reply reply, uint16_t itemCode, VALUE& value, RESULT_STATUS& status)
{
    status = ReadQOV3ReplyValue(reply, itemCode, value);
    return status.Succeeded();
}

// names[0] is the text of the value first; a value outside the list is refused.
template <class VALUE>
bool DecodeNamed(Reply reply, uint16_t itemCode, Names names, uint32_t first, uint32_t refusal, RESULT_STATUS& status,
    std::string& text)
{
    VALUE value{};
    if (!ReadValue(reply, itemCode, value, status))
        return false;
    // The value is checked against first before subtracting, so the unsigned subtraction cannot
    // wrap. For example, with first = 1, a value of 1 gives names[0], while 0 and any value at
    // first+size or above get the refusal status.
    if (value < first || value - first >= names.size()) {
        status = DriverStatus(refusal);
        return false;
    }
    text = names[value - first];
    return true;
}

template <class VALUE>
bool DecodeNumber(Reply reply, uint16_t itemCode, uint32_t unit, RESULT_STATUS& status, std::string& text)
{
    VALUE value{};
    if (!ReadValue(reply, itemCode, value, status))
        return false;
    // The unit text follows the number directly, for example the hours unit after a running-hours
    // count.
    text = std::to_string(value) + GetUnitText(unit);
    return true;
}

// names[0] for a non-zero state, names[1] for 0; an operation that does not ask the state gets no text.
bool DecodeState(Reply reply, uint16_t itemCode, Names names, bool operationAsks, RESULT_STATUS& status,
    std::string& text)
{
    uint8_t state = 0;
    if (!ReadValue(reply, itemCode, state, status))
        return false;
    // When the operation does not ask, the text is emptied, but the call still succeeds with the
    // read's status.
    text = operationAsks ? std::string(names[state != 0 ? 0 : 1]) : std::string();
    return true;
}

bool DecodeText(Reply reply, uint16_t itemCode, size_t width, size_t first, size_t count, RESULT_STATUS& status,
    std::string& text)
{
    status = ReadQOV3ReplyText(reply, itemCode, width, first, count, text);
    return status.Succeeded();
}

bool DecodeDesktop(Reply reply, uint32_t code, RESULT_STATUS& status, std::string& text)
{
    uint32_t index = 0;
    if (!ReadValue(reply, QOV3_ITEM_DESKTOP_QUERY, index, status))
        return false;
    // For example, an index of 20 becomes 16, which is read as the back position.
    // TEST_PATTERN_NAMES is indexed with 0..16, so it needs at least 17 entries.
    index = std::min(index, DESKTOP_BACK_POSITION);
    // Operation 15 wants only whether the desktop is at the back position, "1" or "0". Every other
    // operation gets the pattern name.
    if (code == 15)
        text = index == DESKTOP_BACK_POSITION ? "1" : "0";
    else
        text = TEST_PATTERN_NAMES[index];
    return true;
}

bool DecodeOpticsMode(Reply reply, RESULT_STATUS& status, std::string& text)
{
    uint8_t mode = 0;
    if (!ReadValue(reply, QOV3_ITEM_OPTICS_MODE_QUERY, mode, status))
        return false;
    // A mode at or above the mode count is refused with 0x1022. Mode 0 is the default text, and
    // any other mode is the custom prefix followed by its number, so mode 3 gives the prefix plus
    // "3".
    if (mode >= QOV3_OPTICS_MODE_COUNT) {
        status = DriverStatus(0x1022);
        return false;
    }
    if (mode == 0)
        text = QOV3_OPTICS_MODE_DEFAULT;
    else
        text = std::string(QOV3_OPTICS_MODE_CUSTOM) + std::to_string(mode);
    return true;
}

bool IsFanStateOperation(uint32_t code)
{
    // These are the operations that ask for a fan state: 601–604, 609 and 610.
    return (code >= 601 && code <= 604) || code == 609 || code == 610;
}

} // namespace

bool CProjectorQOV3::ParseOperationReply(uint32_t itemCode, const CubeBytes& reply, uint32_t code,
    RESULT_STATUS& status, std::string& value, CHANNEL_PARAM_LIST&)
{
    // An empty reply fails before any item code is examined.
    if (reply.empty()) {
        status = DriverStatus(EMPTY_REPLY);
        return false;
    }
    status = DriverStatus(ITEM_WITHOUT_TEXT);
    // The switch uses the full 32-bit item code, but the decoders are handed only its low 16 bits.
    const auto item = static_cast<uint16_t>(itemCode);
    switch (itemCode) {
    case QOV3_ITEM_POWER_QUERY:
        return DecodeNamed<uint8_t>(reply, item, QOV3_POWER_STATE_NAMES, 0, 0x1013, status, value);
    case QOV3_ITEM_DESKTOP_QUERY: return DecodeDesktop(reply, code, status, value);
    case QOV3_ITEM_SELECTOR_QUERY:
    case QOV3_ITEM_SETTING_8_QUERY: return DecodeNumber<uint32_t>(reply, item, UNIT_NONE, status, value);
    case QOV3_ITEM_LAMP_WORK_MODE_QUERY:
        return DecodeNamed<uint8_t>(reply, item, QOV3_LAMP_WORK_MODE_NAMES, 1, 0x1015, status, value);
    case QOV3_ITEM_SWITCH_5_QUERY:
        return DecodeNamed<uint32_t>(reply, item, QOV3_SWITCH_STATE_NAMES, 0, 0x1014, status, value);
    case QOV3_ITEM_OPTICS_MODE_QUERY: return DecodeOpticsMode(reply, status, value);
    case QOV3_ITEM_LUM_CONSISTENT_ADJUST_QUERY:
        return DecodeNamed<uint8_t>(reply, item, QOV3_LUM_CONSISTENT_ADJUST_NAMES, 0, 0x101F, status, value);
    case QOV3_ITEM_LIGHT_MODE_QUERY: return ParseLightMode(reply, status, value);
    // The width, first and count values are passed unchanged to ReadQOV3ReplyText.
    case QOV3_ITEM_TEXT_10_QUERY: return DecodeText(reply, item, 33, 1, 16, status, value);
    case QOV3_ITEM_SETTING_12_QUERY:
    case QOV3_ITEM_SETTING_28_QUERY: return DecodeNumber<uint8_t>(reply, item, UNIT_NONE, status, value);
    case QOV3_ITEM_DOUBLE_DESKTOP_QUERY:
        return DecodeNamed<uint8_t>(reply, item, QOV3_DOUBLE_DESKTOP_NAMES, 0, 0x102F, status, value);
    case QOV3_ITEM_OPTICS_MODE_NAME_QUERY: return DecodeText(reply, item, 40, 0, 40, status, value);
    case QOV3_ITEM_SOFTWARE_VERSION_QUERY: return ParseVersionReply(code, reply, status, value);
    case QOV3_ITEM_HARDWARE_VERSION_QUERY: return ParseReply36(code, reply, status, value);
    case QOV3_ITEM_BOARD_TYPE_QUERY: return ParseReply34(code, reply, status, value);
    case QOV3_ITEM_TEMPERATURE_QUERY: return DecodeNumber<uint32_t>(reply, item, UNIT_TEMPERATURE, status, value);
    case QOV3_ITEM_FAN_SPEED_QUERY: return DecodeNumber<uint32_t>(reply, item, UNIT_FAN_SPEED, status, value);
    case QOV3_ITEM_RUNNING_HOURS_QUERY:
    case QOV3_ITEM_TOTAL_RUNNING_HOURS_QUERY: return DecodeNumber<uint32_t>(reply, item, UNIT_HOURS, status, value);
    case QOV3_ITEM_UNIT_STATE_QUERY:
        // Only operations 501 and 502 get the unit-state text.
        return DecodeState(reply, item, QOV3_UNIT_STATE_NAMES, code == 501 || code == 502, status, value);
    case QOV3_ITEM_FAN_STATE_QUERY:
    case QOV3_ITEM_FAN_STATE_2_QUERY:
        return DecodeState(reply, item, QOV3_FAN_STATE_NAMES, IsFanStateOperation(code), status, value);
    case QOV3_ITEM_SHUTTER_STATE_QUERY:
        return DecodeState(reply, item, QOV3_SHUTTER_STATE_NAMES, code == 901, status, value);
    // Unlisted items succeed with the preset 0x1019 status and no text.
    default: return true;
    }
}

bool CProjectorQOV3::ParseLightMode(const CubeBytes& reply, RESULT_STATUS& status, std::string& value)
{
    // A level found in QOV3_LIGHT_MODES gives that mode's name. Any other level gives the custom
    // name and is stored in customLightLevel, which WriteSetting and BuildPower pass to the
    // setting encoders.
    uint32_t level = 0;
    if (!ReadValue(reply, QOV3_ITEM_LIGHT_MODE_QUERY, level, status))
        return false;
    const auto found =
        std::ranges::find_if(QOV3_LIGHT_MODES, [level](const QOV3_LIGHT_MODE& mode) { return mode.level == level; });
    if (found != QOV3_LIGHT_MODES.end()) {
        value = found->name;
        return true;
    }
    value = QOV3_LIGHT_MODE_CUSTOM;
    customLightLevel = static_cast<int32_t>(level);
    return true;
}
