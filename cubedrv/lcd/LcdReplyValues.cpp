/*
 * Appends the qualifying named entries in order; value takes the text of the last entry with the
 * asked code and stays unchanged when no entry has it.
 */
#include "cubedrv/lcd/LcdReplyValues.h"

void TakeLcdReplyValues(std::span<const LCD_REPLY_VALUE> entries, uint32_t code, std::string& value,
    CHANNEL_PARAM_LIST& values)
{
    for (const LCD_REPLY_VALUE& entry : entries) {
        if (!entry.name.empty() && (!entry.text.empty() || entry.listedWhenEmpty))
            values.emplace_back(entry.name, entry.text);
        if (entry.code == code)
            value = entry.text;
    }
}
