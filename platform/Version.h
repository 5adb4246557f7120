#pragma once

#include "platform/BuildVersion.h"

// The file version of the program, from the build.
inline const char* FileVersion()
{
    return KORVANEL_FILE_VERSION;
}
