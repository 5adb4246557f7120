/*
 * Answers the cube devices' hooks on how many units a signal takes. It asks the cube SDK, passing
 * the cube key from the device name and the channel's low byte, or gives fixed answers while
 * offline debugging is on.
 */
#include "spath/builders/CubeUnitHooks.h"

#include "spath/builders/OfflineDebug.h"
#include "spath/builders/SPathCubeSdk.h"
#include "spath/graph/SPathDevice.h"

#include <cstdint>

namespace {

constexpr int kInputSide = 0;
constexpr int kOutputSide = 1;
constexpr int kLoopThroughBit = 0x100;

uint8_t SignalByte(int channel)
{
    return static_cast<uint8_t>(channel & 0xFF);
}

int32_t AskUnits(const std::string& name, int channel, int side)
{
    // The count starts at 1, so an SDK call that leaves it unchanged gives one unit.
    int32_t count = 1;
    SPathCubeSdk().GetSignalResolution(count, TextAfterBar(name), SignalByte(channel), side);
    return count;
}

} // namespace

int QueryCubeSignalUnits(const std::string& name, int channel)
{
    if (IsOfflineDebugOn())
        return SignalByte(channel) == 11 ? 2 : 1;
    return AskUnits(name, channel, kInputSide);
}

bool IsWideCubeInput(const std::string& name, int channel, bool flag)
{
    return flag && QueryCubeSignalUnits(name, channel) > 1;
}

bool IsWideCubeLoopOutput(const std::string& name, int channel, bool flag)
{
    if (flag)
        return false;
    // A window channel has no 0x100 bit and is wide without asking anything.
    if (!(channel & kLoopThroughBit))
        return true;
    if (IsOfflineDebugOn())
        return SignalByte(channel) != 2;
    return AskUnits(name, channel, kOutputSide) > 1;
}
