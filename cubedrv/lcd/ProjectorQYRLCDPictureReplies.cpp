/*
 * Turns the answers of the picture-setting reads into text values. ParseGroupReply decodes a
 * colour-temperature bank. ParseRangeReply serves codes 30, 908, 31 to 71 and the
 * panel-information codes 909 to 915, which it passes to ParsePanelInfo. Each group of codes has a
 * helper that lays the answer's bytes into a table of code, name and text, mirroring the byte
 * layout the write frames use. TakeLcdReplyValues then picks the asked code's value from that
 * table. Gamma points are handled apart because the point comes from the answer.
 */
#include "cubedrv/lcd/ProjectorQYRLCD.h"

#include "cubedrv/frames/CubeNameTables.h"
#include "cubedrv/frames/DriverStatus.h"
#include "cubedrv/lcd/LcdAnswerFrame.h"
#include "cubedrv/lcd/LcdAntiAgingInterval.h"
#include "cubedrv/lcd/LcdPropertyGroups.h"
#include "cubedrv/lcd/LcdReplyValues.h"

#include <array>
#include <vector>

namespace {

// Driver statuses for a code this reply parser does not handle and for a byte with no entry in a
// name table.
constexpr uint32_t RANGE_NOT_SERVED = 0x100A;
constexpr uint32_t VALUE_OUTSIDE_TABLE = 0x1031;

std::string Number(uint32_t number)
{
    return std::to_string(number);
}

std::vector<LCD_REPLY_VALUE> WhiteBalance(const LCD_ANSWER_DATA& answer)
{
    std::vector<LCD_REPLY_VALUE> entries{
        {31, "LCD_WHITEBALANCE", answer[7] != 0 ? "LCD_WHITEBALANCE_Manual" : "LCD_WHITEBALANCE_auto"}};
    const std::array<const char*, 6> names{"LCD_WHITEBALANCE_GAIN_R", "LCD_WHITEBALANCE_GAIN_G",
        "LCD_WHITEBALANCE_GAIN_B", "LCD_WHITEBALANCE_OFFSET_R", "LCD_WHITEBALANCE_OFFSET_G",
        "LCD_WHITEBALANCE_OFFSET_B"};
    for (uint32_t i = 0; i < names.size(); ++i)
        entries.push_back({32 + i, names[i], Number(answer[8 + i])});
    return entries;
}

std::vector<LCD_REPLY_VALUE> BlackScreenOffset(const LCD_ANSWER_DATA& answer)
{
    return {{38, "LCD_BLACKSCREEN_OFFSET_R", Number(answer[7])}, {39, "LCD_BLACKSCREEN_OFFSET_G", Number(answer[8])},
        {40, "LCD_BLACKSCREEN_OFFSET_B", Number(answer[9])}};
}

// The panel's own interval byte is not read: the remembered text is shown.
std::vector<LCD_REPLY_VALUE> AntiAging(const LCD_ANSWER_DATA& answer)
{
    return {{41, "LCD_ANTIAGING", answer[7] != 0 ? "LCD_ANTIAGING_OPEN" : "LCD_ANTIAGING_CLOSE"},
        {42, "LCD_ANTIAGING_WORKMODE",
            answer[8] != 0 ? "LCD_ANTIAGING_WORKMODE_OSD" : "LCD_ANTIAGING_WORKMODE_SIGNAL"},
        {43, "LCD_ANTIAGING_INTERVAL", RememberedAntiAgingInterval()}};
}

// The value is the asked colour of the point that the panel answered.
RESULT_STATUS GammaPoint(uint32_t code, const LCD_ANSWER_DATA& answer, std::string& value, CHANNEL_PARAM_LIST& values)
{
    // The point is taken from the answer, not from the asked code, and must be below
    // LCD_GAMMA_POINTS.
    const uint32_t point = answer[7];
    if (point >= LCD_GAMMA_POINTS)
        return DriverStatus(VALUE_OUTSIDE_TABLE);
    // All three colours of the point go into values under their own names.
    for (uint32_t colour = 0; colour < 3; ++colour)
        values.emplace_back(LcdGammaPointName(point, colour), Number(answer[8 + colour]));
    // The asked code picks the colour: code 52 gives (52 - 45) % 3 = 1, so byte 9.
    value = Number(answer[8 + (code - 45) % 3]);
    return DriverStatus(0);
}

} // namespace

bool CProjectorQYRLCD::ParseGroupReply(uint32_t index, uint8_t bank, const CubeBytes& reply, RESULT_STATUS& status,
    std::string& value, CHANNEL_PARAM_LIST& values)
{
    LCD_ANSWER_DATA answer;
    status = ReadLcdAnswerFrame(reply, 0, answer);
    if (status.Failed())
        return false;
    // Bank 0 uses the panel names and setting, and any other bank uses the signal ones.
    const std::string setting = bank == 0 ? "LCDPANEL_COLORTEMP" : "LCDSIGNAL_COLORTEMP";
    const auto& modeNames = bank == 0 ? PANEL_COLOR_TEMP_NAMES : SIGNAL_COLOR_TEMP_NAMES;
    const uint8_t mode = answer[14];
    // A mode byte outside the table gives an empty name instead of failing at once.
    const std::string modeName = mode < modeNames.size() ? std::string(modeNames[mode]) : std::string();
    const LCD_REPLY_VALUE entries[] = {{1, setting + "_R", Number(answer.Word(7))},
        {2, setting + "_G", Number(answer.Word(9))}, {3, setting + "_B", Number(answer.Word(11))},
        {0, setting, modeName}};
    TakeLcdReplyValues(entries, index, value, values);
    // The values are already taken when this fails, and only a request for the mode itself (index
    // 0) fails. R, G and B still succeed with an unknown mode.
    if (index == 0 && modeName.empty()) {
        status = DriverStatus(VALUE_OUTSIDE_TABLE);
        return false;
    }
    return true;
}

RESULT_STATUS CProjectorQYRLCD::ParseRangeReply(uint32_t code, const CubeBytes& reply, std::string& value,
    CHANNEL_PARAM_LIST& values)
{
    // Panel information reads three frames, so it is passed on before the single-frame read below.
    if (code >= 909 && code <= 915)
        return ParsePanelInfo(code, reply, value, values);
    const bool served = code == 30 || code == 908 || (code >= 31 && code <= 71);
    if (!served)
        return DriverStatus(RANGE_NOT_SERVED);
    LCD_ANSWER_DATA answer;
    const RESULT_STATUS status = ReadLcdAnswerFrame(reply, 0, answer);
    if (status.Failed())
        return status;
    if (code >= 45 && code <= 71)
        return GammaPoint(code, answer, value, values);
    std::vector<LCD_REPLY_VALUE> entries;
    // Codes 30 and 908 give the raw byte 7 with no name. What remains after 43 is code 44, where
    // any non-zero byte reads as custom gamma.
    if (code == 30 || code == 908)
        entries = {{code, "", Number(answer[7])}};
    else if (code <= 37)
        entries = WhiteBalance(answer);
    else if (code <= 40)
        entries = BlackScreenOffset(answer);
    else if (code <= 43)
        entries = AntiAging(answer);
    else
        entries = {{44, "", answer[7] != 0 ? "LCD_GAMMA_CUSTOM" : "LCD_GAMMA_DEFAULT"}};
    TakeLcdReplyValues(entries, code, value, values);
    return status;
}
