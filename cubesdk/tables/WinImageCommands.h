#pragma once

#include <string>

// A named window-image command for the cubes.
struct CUBE_WINIMAGE_COMMAND {
    std::string name;
    std::string parameter;
};

// The commands the host sends, each with an empty parameter.
inline const CUBE_WINIMAGE_COMMAND WINIMAGE_SET_TOP{"WinImageSetTop", ""};
inline const CUBE_WINIMAGE_COMMAND WINIMAGE_SHOW{"WinImageShow", ""};
inline const CUBE_WINIMAGE_COMMAND WINIMAGE_ACTIVE{"WinImageActive", ""};
inline const CUBE_WINIMAGE_COMMAND WINIMAGE_STOP{"WinImageStop", ""};
