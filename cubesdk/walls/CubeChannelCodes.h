#pragma once

#include <cstdint>

// A cube input as a driver addresses it: the channel code (for a Marrow cube the input) and the sub-input.
struct CUBE_CHANNEL_CODE {
    uint32_t code = 0;
    uint8_t subInput = 0;

    friend bool operator==(const CUBE_CHANNEL_CODE&, const CUBE_CHANNEL_CODE&) = default;
};

// The host numbers a cube's inputs its own way; each family converts the number. Numbers outside a family's
// table keep a defined sub-input.

// LCD panels: the loop inputs 240 to 244 are the codes 9, 25, 41, 57 and 73; other numbers stay (sub-input 0).
uint32_t MapQYRChannel(int32_t channel);
// Other serial cubes: 4 and 5 are the second sub-input of the codes 0 and 1; other numbers stay, sub-input 0.
CUBE_CHANNEL_CODE MapSerialChannel(int32_t channel);
// Marrow cubes: numbers outside the table give input 255 (none), sub-input 0.
CUBE_CHANNEL_CODE MapMarrowChannel(int32_t channel);
