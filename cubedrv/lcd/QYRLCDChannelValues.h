#pragma once

#include "cubedrv/channels/ChannelValueRecords.h"
#include "cubedrv/frames/CubeDriverTypes.h"

#include <cstdint>

// The inputs of an LCD panel by the kind of their channel values.
enum class LcdInput { None, Video, Component, AnalogRgb, Hdmi, Digital };

// Types 9, 25, 41, 57 and 73 are video inputs that the SDK maps from its codes 240 to 244.
LcdInput LcdInputOf(uint32_t inputType);
bool IsAnalogLcdInput(LcdInput input);

struct LCD_CHANNEL_VALUES {
    QYRLCD_ANALOG_CHANNEL_PARAM analog;
    QYRLCD_DIGITAL_CHANNEL_PARAM digital;
    QYRLCD_HDMI_LEVEL_PARAM level;
};

// The answers to the input's query steps (0x1C, 0x1B and 0x10 for analog inputs; 0x1C, then 0x27 for HDMI):
// every one a successful frame, together exactly as long as the steps give. False otherwise.
bool DecodeLcdChannelAnswers(LcdInput input, const CubeBytes& answers, LCD_CHANNEL_VALUES& values);
// The list parser of the input.
bool ParseLcdChannelList(LcdInput input, const CHANNEL_PARAM_LIST& params, LCD_CHANNEL_VALUES& values);
