/*
 * Turns cube switch and release maps into one cube SDK call per packed input, each with its own
 * result appended to the caller's list, and loads channel parameters with one call per cube. Each
 * entry point takes the SDK from the wall's neighbours and hands ForEachCubeItem a lambda that
 * only puts the two low bytes in the SDK's parameter order. The walk, the offline short-cut and
 * the result bookkeeping all sit in that one helper. Two small checks decide a window's picture
 * layout from its quarter-picture switches and whether a cube's parameter entry matches an input.
 */
#include "wall/stages/CubeSteps.h"

#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"

#include <cstdint>

namespace {

int LowByte(int value)
{
    // Keeps bits 0 to 7 only: 0x0312 gives 0x12, and a negative value such as -1 gives 255.
    return value & 0xFF;
}

// Calls the step with (cube, low byte of the key, low byte of the packed input, result) for each item. The maps
// hold a cube part's output under its inputs, and the cube SDK keys its inner and loop maps by that output: the
// interface's signal channel names the inner key, the loop's window channel the input key that a window shows.
template <class Step>
void ForEachCubeItem(std::list<DEVICE_CMD_RESULT>& results, const SPATH_SWITCH_MAP& map, Step step)
{
    // Read once per call, so a whole map is handled in one mode.
    const bool offline = IsOfflineDebug();
    for (const auto& [device, keys] : map) {
        for (const auto& [key, inputs] : keys) {
            for (int input : inputs) {
                // An item gets a result even offline, so the list grows by exactly the number of
                // inputs in the map; list elements don't move, so the reference stays valid while
                // the step fills it.
                DEVICE_CMD_RESULT& result = results.emplace_back();
                if (offline)
                    SucceedWithoutCall(result);
                else
                    step(CubePositionOfInput(static_cast<uint32_t>(input)), LowByte(key), LowByte(input), result);
            }
        }
    }
}

} // namespace

void SwitchCubeInners(CMultiWall& multiWall, int deviceWindowHandle, std::list<DEVICE_CMD_RESULT>& results,
                      const std::string& wallKey, const SPATH_SWITCH_MAP& innerSwitches)
{
    // The SDK pointer is dereferenced before the offline check, so it must point to an object in
    // offline-debug mode too.
    IWallCubeSDK& sdk = *multiWall.Neighbours().cubeSdk;
    ForEachCubeItem(results, innerSwitches,
                    [&](const CUBE_POSITION& cube, int signalChannel, int cubeInput, DEVICE_CMD_RESULT& result) {
                        sdk.SwitchInner(wallKey, cube, deviceWindowHandle, signalChannel, cubeInput, result);
                    });
}

void SwitchCubeLoops(CMultiWall& multiWall, std::list<DEVICE_CMD_RESULT>& results, const std::string& wallKey,
                     const SPATH_SWITCH_MAP& loopSwitches)
{
    IWallCubeSDK& sdk = *multiWall.Neighbours().cubeSdk;
    ForEachCubeItem(results, loopSwitches,
                    [&](const CUBE_POSITION& cube, int loopOutput, int signalChannel, DEVICE_CMD_RESULT& result) {
                        sdk.SwitchLoop(wallKey, cube, loopOutput, signalChannel, result);
                    });
}

void ReleaseCubeInners(CMultiWall& multiWall, std::list<DEVICE_CMD_RESULT>& results, const std::string& wallKey,
                       const SPATH_SWITCH_MAP& innerReleases)
{
    IWallCubeSDK& sdk = *multiWall.Neighbours().cubeSdk;
    ForEachCubeItem(results, innerReleases, [&](const CUBE_POSITION& cube, int key, int input, DEVICE_CMD_RESULT& result) {
        sdk.ReleaseInner(wallKey, cube, key, input, result);
    });
}

void ReleaseCubeLoops(CMultiWall& multiWall, std::list<DEVICE_CMD_RESULT>& results, const std::string& wallKey,
                      const SPATH_SWITCH_MAP& loopReleases)
{
    IWallCubeSDK& sdk = *multiWall.Neighbours().cubeSdk;
    ForEachCubeItem(results, loopReleases, [&](const CUBE_POSITION& cube, int key, int input, DEVICE_CMD_RESULT& result) {
        sdk.ReleaseLoop(wallKey, cube, key, input, result);
    });
}

void LoadCubeChannelParams(CMultiWall& multiWall, const std::string& wallKey, const CHANNEL_PARAM_MAP& params,
                           std::list<DEVICE_CMD_RESULT>& results)
{
    IWallCubeSDK& sdk = *multiWall.Neighbours().cubeSdk;
    const bool offline = IsOfflineDebug();
    for (const auto& [cube, entry] : params) {
        // An empty parameter list adds no result at all, unlike an offline item, which still gets
        // one.
        if (entry.params.empty())
            continue;
        DEVICE_CMD_RESULT& result = results.emplace_back();
        if (offline)
            SucceedWithoutCall(result);
        else
            sdk.LoadChannelParam(wallKey, cube, LowByte(entry.inputCode), entry.params, result);
    }
}

// Only ever sets 2 by 2 and never resets it: a device with the single key 242 leaves both values
// as they were, while keys 242 and 243, or the single key 10, set 2 and 2; a device with no keys
// changes nothing.
void ApplyQuarterPicMode(const SPATH_SWITCH_MAP& quarterPictures, int& rowScreen, int& columnScreen)
{
    constexpr int kFirstQuarterKey = 241;
    constexpr int kLastQuarterKey = 244;
    for (const auto& [device, keys] : quarterPictures) {
        if (keys.empty())
            continue;
        const int onlyKey = keys.begin()->first;
        if (keys.size() > 1 || onlyKey < kFirstQuarterKey || onlyKey > kLastQuarterKey) {
            rowScreen = 2;
            columnScreen = 2;
        }
    }
}

bool CubeInputHoldsParams(const CHANNEL_PARAM_MAP& params, const CUBE_POSITION& cube, int input)
{
    const auto found = params.find(cube);
    // The whole input code must equal input, not only its low byte, and an entry with an empty
    // list counts as holding nothing, matching what LoadCubeChannelParams skips.
    return found != params.end() && found->second.inputCode == input && !found->second.params.empty();
}
