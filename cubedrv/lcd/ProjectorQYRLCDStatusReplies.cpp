/*
 * Decodes the status replies: room temperature, health flags and work time from the 902 read,
 * temperature, engine time and the digit display from the 405 read, and four fans from the 605
 * read. Each parser checks the answer frame, builds a table of code, name and text, and lets
 * TakeLcdReplyValues fill value and values for the asked code. Numbers carry a unit suffix from
 * GetUnitText, and each health flag becomes NORMAL or UNNORMAL.
 */
#include "cubedrv/lcd/ProjectorQYRLCD.h"

#include "cubedrv/frames/UnitText.h"
#include "cubedrv/lcd/LcdAnswerFrame.h"
#include "cubedrv/lcd/LcdReplyValues.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// Unit indexes handed to GetUnitText.
constexpr uint32_t SPEED_UNIT = 0;
constexpr uint32_t TEMPERATURE_UNIT = 1;
constexpr uint32_t HOUR_UNIT = 2;

// Indexed by byte 13 of the 405 answer. An index past the end gives empty text.
constexpr std::array<std::string_view, 9> DIGIT_DISPLAY_TEXTS{"DigitTube_Status_o", "DigitTube_Status_0",
    "DigitTube_Status_2.", "DigitTube_Status_3.", "DigitTube_Status_4", "DigitTube_Status_4.", "DigitTube_Status_5",
    "DigitTube_Status_5.", "DigitTube_Status_6."};

std::string WithUnit(uint32_t number, uint32_t unit)
{
    return std::to_string(number) + GetUnitText(unit);
}

const char* Condition(bool normal)
{
    return normal ? "NORMAL" : "UNNORMAL";
}

} // namespace

bool CProjectorQYRLCD::ParseReply902(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status,
    std::string& value, CHANNEL_PARAM_LIST& values)
{
    LCD_ANSWER_DATA answer;
    status = ReadLcdAnswerFrame(reply, 0, answer);
    if (status.Failed())
        return false;
    // Bit 0x10 set means the fan is normal, while bits 0x40, 0x20 and 0x80 set mean a fault. So
    // 0x50 reads as fan NORMAL and PW338 UNNORMAL.
    const uint8_t flags = answer[9];
    const LCD_REPLY_VALUE entries[] = {{904, "FanSatus", Condition((flags & 0x10) != 0)},
        {905, "PW338CommStatus", Condition((flags & 0x40) == 0)},
        {906, "FPGACommStatus", Condition((flags & 0x20) == 0)},
        {903, "TemperatureSatus_ROOM", Condition((flags & 0x80) == 0)},
        {907, "WorkTime", WithUnit(answer.Triple(11), HOUR_UNIT)},
        {902, "TemperatureValue_ROOM", WithUnit(answer.Word(7), TEMPERATURE_UNIT)}};
    TakeLcdReplyValues(entries, code, value, values);
    return true;
}

bool CProjectorQYRLCD::ParseReply405(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status,
    std::string& value, CHANNEL_PARAM_LIST& values)
{
    LCD_ANSWER_DATA answer;
    status = ReadLcdAnswerFrame(reply, 0, answer);
    if (status.Failed())
        return false;
    const uint8_t digit = answer[13];
    // An unknown digit shows as empty text rather than failing the reply.
    const std::string digitText = digit < DIGIT_DISPLAY_TEXTS.size() ? std::string(DIGIT_DISPLAY_TEXTS[digit]) : "";
    const LCD_REPLY_VALUE entries[] = {{405, "Temperature_Room", WithUnit(answer.Word(8), TEMPERATURE_UNIT)},
        {803, "WorkTime_Engine", WithUnit(answer.Triple(10), HOUR_UNIT)}, {917, "DigitTube", digitText, true}};
    TakeLcdReplyValues(entries, code, value, values);
    return true;
}

bool CProjectorQYRLCD::ParseReply605(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status,
    std::string& value, CHANNEL_PARAM_LIST& values)
{
    std::array<LCD_ANSWER_DATA, 1> frame;
    if (!ReadLcdAnswerFrames(reply, frame, status))
        return false;
    std::vector<LCD_REPLY_VALUE> entries;
    for (uint32_t fan = 0; fan < 4; ++fan) {
        // Fan 1 is bit 0x08 and fan 4 is bit 0x01 of byte 6, and a set bit means failed.
        const bool failed = (frame[0][6] & (0x08 >> fan)) != 0;
        entries.push_back({605 + fan, "FanStatus_System" + std::to_string(fan + 1), Condition(!failed)});
    }
    // Revolutions per second times 60 in 32 bits: kept to 16, a raw 1093 would show 44.
    for (uint32_t fan = 0; fan < 4; ++fan) {
        // Speeds come from the words at bytes 7, 9, 11 and 13, so a raw 25 shows as 1500.
        const uint32_t speed = frame[0].Word(7 + 2 * fan) * 60u;
        entries.push_back({709 + fan, "FanSpeed_System" + std::to_string(fan + 1), WithUnit(speed, SPEED_UNIT)});
    }
    TakeLcdReplyValues(entries, code, value, values);
    return true;
}

