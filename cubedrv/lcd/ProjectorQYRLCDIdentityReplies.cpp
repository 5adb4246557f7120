/*
 * Decodes the panels' answers to the power, setting 13, test pattern, model and identity reads
 * into display text. Single-frame replies take their value from byte 7 of one answer.
 * ParseItemReply and ParsePanelInfo read three frames and lay every field into a table of code,
 * name and text. TakeLcdReplyValues then fills value and values from that table for the asked
 * code. Model codes are turned into names through the host's model registry, and codes that are
 * not registered, like test patterns outside the name table, end as a driver status.
 */
#include "cubedrv/lcd/ProjectorQYRLCD.h"

#include "cubedrv/frames/CubeDriverHost.h"
#include "cubedrv/frames/CubeNameTables.h"
#include "cubedrv/frames/DriverStatus.h"
#include "cubedrv/frames/VersionText.h"
#include "cubedrv/lcd/LcdAnswerFrame.h"
#include "cubedrv/lcd/LcdReplyValues.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Driver statuses returned when the answer's test-pattern index or model code has no name.
constexpr uint32_t TEST_PATTERN_UNKNOWN = 0x1010;
constexpr uint32_t MODEL_UNKNOWN = 0x1029;

// The first registered LCD model with the code of the answer.
std::optional<std::string> LcdModelName(uint8_t code)
{
    const std::optional<CUBE_MODEL_RECORD> model = CubeDriverHost().FindLcdModelByCode(code);
    return model ? std::optional(model->name) : std::nullopt;
}

// Nine characters up to the first zero byte.
std::string BoardType(const LCD_ANSWER_DATA& answer)
{
    std::string text(answer.bytes.begin(), answer.bytes.end());
    // find gives npos when there is no zero byte, and min then keeps the full text.
    text.resize(std::min(text.find('\0'), text.size()));
    return EightBitToUtf8(text);
}

} // namespace

bool CProjectorQYRLCD::ParsePowerReply(uint32_t, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
    CHANNEL_PARAM_LIST&)
{
    LCD_ANSWER_DATA answer;
    status = ReadLcdAnswerFrame(reply, 0, answer);
    if (status.Failed())
        return false;
    // Only bit 0 counts, and a set bit means off: 0x03 gives OFF and 0x02 gives ON.
    value = (answer[7] & 1) ? "OFF" : "ON";
    return true;
}

bool CProjectorQYRLCD::ParseReply13(uint32_t, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
    CHANNEL_PARAM_LIST&)
{
    LCD_ANSWER_DATA answer;
    status = ReadLcdAnswerFrame(reply, 0, answer);
    if (status.Failed())
        return false;
    // The raw byte is given as a decimal number.
    value = std::to_string(answer[7]);
    return true;
}

bool CProjectorQYRLCD::ParseReply18(uint32_t, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
    CHANNEL_PARAM_LIST&)
{
    LCD_ANSWER_DATA answer;
    status = ReadLcdAnswerFrame(reply, 0, answer);
    if (status.Failed())
        return false;
    // The index is bounds-checked against the name table before it is used.
    if (answer[7] >= LCD_TEST_PATTERN_NAMES.size()) {
        status = DriverStatus(TEST_PATTERN_UNKNOWN);
        return false;
    }
    value = LCD_TEST_PATTERN_NAMES[answer[7]];
    return true;
}

bool CProjectorQYRLCD::ParseEngineCode(uint32_t, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
    CHANNEL_PARAM_LIST&)
{
    LCD_ANSWER_DATA answer;
    status = ReadLcdAnswerFrame(reply, 0, answer);
    if (status.Failed())
        return false;
    const std::optional<std::string> name = LcdModelName(answer[7]);
    if (!name) {
        status = DriverStatus(MODEL_UNKNOWN);
        return false;
    }
    value = *name;
    return true;
}

bool CProjectorQYRLCD::ParseModelName(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status,
    std::string& value, CHANNEL_PARAM_LIST& values)
{
    if (!ParseEngineCode(code, reply, status, value, values))
        return false;
    // The model name is also stored in hardwareInfo, and only when the lookup succeeded.
    hardwareInfo["BoardType_Cube"] = value;
    return true;
}

bool CProjectorQYRLCD::ParseItemReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status,
    std::string& value, CHANNEL_PARAM_LIST& values)
{
    std::array<LCD_ANSWER_DATA, 3> frames;
    // All three answer frames must read or the reply fails, with the reason in status.
    if (!ReadLcdAnswerFrames(reply, frames, status))
        return false;
    // Frame 0 holds the MCU and PW338 versions from bytes 7 and 10, and frame 1 holds the FPGA and
    // PCB versions at the same offsets. The PCB version is shown as characters, not hex, and frame
    // 2 carries the board-type text.
    const LCD_REPLY_VALUE entries[] = {{101, "softwareVersion_MainMCU", FormatVersionHex(frames[0].Three(7))},
        {104, "softwareVersion_PW338", FormatVersionHex(frames[0].Three(10))},
        {106, "softwareVersion_FPGA", FormatVersionHex(frames[1].Three(7))},
        {302, "BoardType_Proc", BoardType(frames[2])},
        {105, "softwareVersion_PCB", FormatVersionChars(frames[1].Three(10))}};
    TakeLcdReplyValues(entries, code, value, values);
    return true;
}

RESULT_STATUS CProjectorQYRLCD::ParsePanelInfo(uint32_t code, const CubeBytes& reply, std::string& value,
    CHANNEL_PARAM_LIST& values) const
{
    RESULT_STATUS status;
    std::array<LCD_ANSWER_DATA, 3> frames;
    if (!ReadLcdAnswerFrames(reply, frames, status))
        return status;
    // An unregistered model code fails the whole reply, even when the asked code is a version or
    // the running time.
    const std::optional<std::string> model = LcdModelName(frames[0][7]);
    if (!model)
        return DriverStatus(MODEL_UNKNOWN);
    // Versions here sit at bytes 9 and 12 of frame 0, after the model code and backlight byte,
    // unlike the item reply. The running time is a three-byte value from frame 2.
    const LCD_REPLY_VALUE entries[] = {{911, "OSD_MCUVer", FormatVersionHex(frames[0].Three(9))},
        {915, "OSD_PW338Ver", FormatVersionHex(frames[0].Three(12))},
        {912, "OSD_FPGAVer", FormatVersionHex(frames[1].Three(7))},
        {913, "OSD_PCBVer", FormatVersionChars(frames[1].Three(10))}, {909, "OSD_PanelSel", *model},
        {910, "OSD_Backlight", std::to_string(frames[0][8])}, {914, "OSD_RunningTime", std::to_string(frames[2].Triple(7))}};
    TakeLcdReplyValues(entries, code, value, values);
    return status;
}
