/*
 * Formats an int as its plain decimal text through std::to_string.
 */
#include "model/helpers/IntToWString.h"

std::string IntToWString(int value)
{
    return std::to_string(value);
}
