/*
 * Fills the table of window-image commands by name: each entry sets a style bit by giving that bit
 * as both value and mask, or clears it with value 0 and the bit as mask.
 */
#include "wall/stages/WindowImageCommands.h"

#include "model/records/WindowRecords.h"

const std::map<std::string, WINDOW_IMAGE_COMMAND> WINDOW_IMAGE_COMMANDS = {
    {"WinImageActive", {WINDOW_STYLE_ACTIVE, WINDOW_STYLE_ACTIVE}},
    {"WinImageStop", {0, WINDOW_STYLE_ACTIVE}},
    {"WinImageShow", {WINDOW_STYLE_SHOWN, WINDOW_STYLE_SHOWN}},
    {"WinImageHide", {0, WINDOW_STYLE_SHOWN}},
    {"WinImageSetTop", {WINDOW_STYLE_TOPMOST, WINDOW_STYLE_TOPMOST}},
    {"WinLock", {WINDOW_STYLE_LOCKED, WINDOW_STYLE_LOCKED}},
    {"WinUnock", {0, WINDOW_STYLE_LOCKED}},
};
