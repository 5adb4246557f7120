#pragma once

#include <cstdint>
#include <vector>

// The frames that 08LCD panels ("QK7140") take, written from their frame format, byte by byte, so that what the
// program sends is compared with the format and not with itself.

// The panel input a window shows, by the panel's input channel: 0 VGA, 1 HDMI, 2 DVI, 3 DP, 4 4K-HDMI.
inline uint8_t LcdInputCode(int inputChannel)
{
    const uint8_t codes[] = {6, 8, 9, 11, 10};
    return codes[inputChannel];
}

// Where a window lies on the wall, in panels (rows and columns from 0), and what it shows.
struct LCD_WINDOW {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    int inputChannel = 1;
};

// The window request (command 0x11) that the window's top-left panel takes: the panels from start to end, the
// wall's size, the input, 1 for a window of one panel and 2 for one over several, then 0, 0 and the signal origin
// (that of Config.INI, 1 when it names none, which the canvas sends as it binds a wall).
inline std::vector<uint8_t> LcdWindowFrame(const LCD_WINDOW& window, int wallRows, int wallColumns,
    uint8_t signalOrigin = 1)
{
    const bool onePanel = window.rows <= 1 && window.columns <= 1;
    return {0xE0, 0x10, 0x07, 0x02, 0x11, static_cast<uint8_t>(window.row), static_cast<uint8_t>(window.column),
        static_cast<uint8_t>(window.row + window.rows - 1), static_cast<uint8_t>(window.column + window.columns - 1),
        static_cast<uint8_t>(wallRows), static_cast<uint8_t>(wallColumns), LcdInputCode(window.inputChannel),
        static_cast<uint8_t>(onePanel ? 1 : 2), 0, 0, signalOrigin};
}

// The scene requests to all panels: the panels store their state under the scene number (command 0x1D) or show
// the state stored under it (command 0x1C); the number less one in byte 5, every other byte 0.
inline std::vector<uint8_t> LcdSaveSceneFrame(int sceneNumber)
{
    return {0xE0, 0x10, 0x07, 0x02, 0x1D, static_cast<uint8_t>(sceneNumber - 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

inline std::vector<uint8_t> LcdLoadSceneFrame(int sceneNumber)
{
    return {0xE0, 0x10, 0x07, 0x02, 0x1C, static_cast<uint8_t>(sceneNumber - 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}
