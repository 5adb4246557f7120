#pragma once

#include <map>
#include <string>

// What a window-image command does to a window's style: the bits of the mask take the value's bits.
struct WINDOW_IMAGE_COMMAND {
    int value = 0;
    int mask = 0;
};

// The window-image commands by name, built at start-up. The steps send their commands by name and nothing looks a
// name up here.
extern const std::map<std::string, WINDOW_IMAGE_COMMAND> WINDOW_IMAGE_COMMANDS;
