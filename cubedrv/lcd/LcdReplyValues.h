#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"

#include <cstdint>
#include <span>
#include <string>

// One value of an LCD panel's answer: the operation code that asks for it, the name it is listed under
// (none for a value that is not listed) and its text.
struct LCD_REPLY_VALUE {
    uint32_t code = 0;
    std::string name;
    std::string text;
    // Listed even when the text is empty.
    bool listedWhenEmpty = false;
};

// Lists the values in order (those with a name, and with a text unless listed when empty) and gives the
// text of the asked code.
void TakeLcdReplyValues(std::span<const LCD_REPLY_VALUE> entries, uint32_t code, std::string& value,
    CHANNEL_PARAM_LIST& values);
