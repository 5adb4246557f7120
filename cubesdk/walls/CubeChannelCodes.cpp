/*
 * Converts a host's channel number into the code a cube family's driver uses. QYR LCD panels remap
 * only the loop range, serial cubes fold 4 and 5 onto a second sub-input, and Marrow cubes look
 * the number up in a fixed table. The three functions share no state.
 */
#include "cubesdk/walls/CubeChannelCodes.h"

#include <array>
#include <cstddef>

namespace {

constexpr uint32_t kNoMarrowInput = 255;

// Channel number -> (input, sub-input), from 0 to 26; {255, 0} marks a number without an input.
constexpr std::array<CUBE_CHANNEL_CODE, 27> MARROW_INPUTS{{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {0, 2},
    {0, 3}, {1, 3}, {6, 0}, {5, 0}, {7, 0}, {2, 3}, {3, 3}, {kNoMarrowInput, 0}, {kNoMarrowInput, 0},
    {kNoMarrowInput, 0}, {kNoMarrowInput, 0}, {kNoMarrowInput, 0}, {kNoMarrowInput, 0}, {0, 10}, {0, 10}, {0, 10},
    {1, 10}, {1, 10}, {1, 10}, {2, 11}}};

} // namespace

uint32_t MapQYRChannel(int32_t channel)
{
    // The five loop numbers are spaced 16 codes apart, starting at 9. For example, 242 gives 9 +
    // 16 * 2 = 41.
    constexpr int32_t kFirstLoop = 240;
    constexpr int32_t kLastLoop = 244;
    if (channel < kFirstLoop || channel > kLastLoop)
        return static_cast<uint32_t>(channel);
    return 9 + 16 * static_cast<uint32_t>(channel - kFirstLoop);
}

CUBE_CHANNEL_CODE MapSerialChannel(int32_t channel)
{
    // For example, channel 5 gives {1, 1}, while channel 3 stays {3, 0}.
    if (channel == 4 || channel == 5)
        return {static_cast<uint32_t>(channel - 4), 1};
    return {static_cast<uint32_t>(channel), 0};
}

CUBE_CHANNEL_CODE MapMarrowChannel(int32_t channel)
{
    // The negative check comes first so that the cast to size_t cannot wrap a negative number into
    // a large index.
    if (channel < 0 || static_cast<size_t>(channel) >= MARROW_INPUTS.size())
        return {kNoMarrowInput, 0};
    return MARROW_INPUTS[static_cast<size_t>(channel)];
}
