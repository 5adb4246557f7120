/*
 * Formats a status as its module tag and code, both hexadecimal.
 */
#include "platform/ResultStatusText.h"

#include <cstdio>

std::string ResultStatusText(RESULT_STATUS status)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%x:0x%x", status.module, status.code);
    return text;
}
