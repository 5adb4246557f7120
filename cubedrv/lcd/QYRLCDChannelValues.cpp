/*
 * Sorts the panel's numeric input types into kinds of channel values, decodes the answer frames of
 * an input's query steps into an LCD_CHANNEL_VALUES, and hands a parameter list to the parser of
 * its input. Decoding and list parsing both start from the kind that LcdInputOf gives, so a type
 * that maps to None fails both.
 */
#include "cubedrv/lcd/QYRLCDChannelValues.h"

#include "cubedrv/channels/ChannelParamLists.h"
#include "cubedrv/frames/CubeFrame.h"
#include "cubedrv/lcd/LcdAnswerFrame.h"

#include <array>

namespace {

// The answers that the query steps of the input collect.
size_t AnswerFrames(LcdInput input)
{
    // None and any other kind give 0, which DecodeLcdChannelAnswers treats as a refusal.
    switch (input) {
    case LcdInput::Video: case LcdInput::Hdmi:
        return 2;
    case LcdInput::Component: case LcdInput::AnalogRgb:
        return 3;
    case LcdInput::Digital:
        return 1;
    default:
        return 0;
    }
}

} // namespace

LcdInput LcdInputOf(uint32_t inputType)
{
    switch (inputType) {
    // For example, type 7 falls to None, while types 6 and 8 both count as the digital input.
    case 0: case 1: case 2: case 9: case 25: case 41: case 57: case 73:
        return LcdInput::Video;
    case 3:
        return LcdInput::Component;
    case 4:
        return LcdInput::AnalogRgb;
    case 5:
        return LcdInput::Hdmi;
    case 6: case 8:
        return LcdInput::Digital;
    default:
        return LcdInput::None;
    }
}

bool IsAnalogLcdInput(LcdInput input)
{
    return input == LcdInput::Video || input == LcdInput::Component || input == LcdInput::AnalogRgb;
}

bool DecodeLcdChannelAnswers(LcdInput input, const CubeBytes& answers, LCD_CHANNEL_VALUES& values)
{
    const size_t frames = AnswerFrames(input);
    // The block must hold exactly the expected frames: a component input needs 3 * CUBE_FRAME_SIZE
    // bytes, so a block of two frames fails here.
    if (frames == 0 || answers.size() != frames * CUBE_FRAME_SIZE)
        return false;
    std::array<LCD_ANSWER_DATA, 3> data;
    for (size_t i = 0; i < frames; ++i) {
        // Every failure returns before values is written, so the caller's record is left as it
        // was.
        if (ReadLcdAnswerFrame(answers, i, data[i]).Failed())
            return false;
    }
    if (IsAnalogLcdInput(input)) {
        // Picture values from the 0x1C answer, offsets from the 0x1B answer, loop offsets from the 0x10 answer.
        values.analog = {data[1][8], data[1][9], data[1][10], data[1][11], data[0][8], data[0][9], data[0][10],
            data[0][11], data[0][12], data[2][7], data[2][8]};
        return true;
    }
    // The non-analog branch takes bytes 8 to 10 of the first answer for the digital record, and
    // bytes 6 and 7 of the second answer for the level.
    values.digital = {data[0][8], data[0][9], data[0][10]};
    values.level = {data[1][6], data[1][7]};
    return true;
}

bool ParseLcdChannelList(LcdInput input, const CHANNEL_PARAM_LIST& params, LCD_CHANNEL_VALUES& values)
{
    switch (input) {
    case LcdInput::Video:
        return ParseQYRLCDVideoParams(params, values.analog);
    case LcdInput::Component:
        return ParseQYRLCDYCrCbParams(params, values.analog);
    case LcdInput::AnalogRgb:
        return ParseQYRLCDARGBParams(params, values.analog);
    case LcdInput::Hdmi:
        return ParseQYRLCDHDMIParams(params, values.digital, values.level);
    case LcdInput::Digital:
        return ParseQYRLCDDigitalParams(params, values.digital);
    default:
        return false;
    }
}

