/*
 * Switches and releases the paths a window uses: cube inner and loop switches, the quarter-picture
 * layout, processor channels, matrix controllers and the processors' signal channels. Each step
 * writes its results into the working set's status tree. Controller release is guarded by a flag
 * on the working set, so it happens once, and controller switching gathers the delays of many
 * windows into one sleep.
 */
#include "wall/stages/WindowPathSteps.h"

#include "model/vocabulary/WindowTypes.h"
#include "platform/Clock.h"
#include "wall/stages/CubeSteps.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/WallNeighbours.h"
#include "wall/walls/WindowTypeGroups.h"
#include "wall/windows/ProcessorSteps.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

void ReleaseWindowControllers(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    // Later calls for the same working set do nothing, so the list form and ReleaseWindowPaths can
    // both reach a window safely in any order.
    if (workingSet.releasedControllers)
        return;
    ReleaseControllers(*multiWall.Neighbours().controllers, workingSet.controllerReleases, workingSet);
    // Set after the release whatever its failures, so devices that failed are not released again.
    workingSet.releasedControllers = true;
}

void ReleaseWindowControllers(CMultiWall& multiWall, WORKING_SET_LIST& workingSets)
{
    for (const auto& workingSet : workingSets)
        ReleaseWindowControllers(multiWall, *workingSet);
}

void ReleaseControllers(IWallControllers& controllers, const SPATH_SWITCH_MAP& releases,
                        INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    DEVICE_FAILURES failures;
    controllers.Release(releases, *workingSet.window, failures);
    AppendControllerFailures(workingSet.statusTree->statustree, kControllerReleaseCommand, failures);
}

int32_t SwitchWindowController(const WALL_NEIGHBOURS& neighbours, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    // The delay stays 0 unless the controllers set it, so a window with nothing to switch adds no
    // wait.
    int32_t delay = 0;
    DEVICE_FAILURES failures;
    neighbours.controllers->Switch(workingSet.controllerSwitches, *workingSet.window, delay, failures);
    std::list<DEVICE_CMD_RESULT>& results = workingSet.statusTree->statustree;
    AppendControllerFailures(results, kControllerSwitchCommand, failures);
    AppendControllersDone(results, kControllerSwitchCommand, workingSet.controllerSwitches, failures,
                          *neighbours.resources);
    return delay;
}

void SwitchWindowControllers(const WALL_NEIGHBOURS& neighbours, std::initializer_list<const WORKING_SET_LIST*> lists)
{
    // Starting at 0 means negative delays never win. Example: delays 40, -5 and 120 give a single
    // 120 ms sleep after every window has switched.
    int32_t largest = 0;
    for (const WORKING_SET_LIST* list : lists) {
        for (const auto& workingSet : *list)
            largest = std::max(largest, SwitchWindowController(neighbours, *workingSet));
    }
    if (largest > 0)
        GetClock().Sleep(std::chrono::milliseconds(largest));
}

void ReleaseWindowPaths(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey,
                        bool withProcessorChannels)
{
    std::list<DEVICE_CMD_RESULT>& results = workingSet.statusTree->statustree;
    ReleaseCubeInners(multiWall, results, wallKey, workingSet.innerReleases);
    ReleaseCubeLoops(multiWall, results, wallKey, workingSet.loopReleases);
    // Processor channels are released only when asked; the controllers are released in every case,
    // guarded by their once-only flag.
    if (withProcessorChannels)
        ReleaseProcessorChannels(multiWall, workingSet.processorReleases, results);
    ReleaseWindowControllers(multiWall, workingSet);
    const int type = workingSet.window->type;
    // Only processor-type and WT_MDEVICE windows go on to the signal-channel release.
    if (!IsProcessorWindowType(type) && type != WT_MDEVICE)
        return;
    // With no release map the call still goes out with an empty static map, so these types always
    // record a ReleaseSignalChannels result.
    static const SPATH_ACCEPTED_MAP none;
    const SPATH_ACCEPTED_MAP& channels = workingSet.signalChannelReleases ? *workingSet.signalChannelReleases : none;
    multiWall.Neighbours().processors->ReleaseSignalChannels(
        channels, AppendDeviceResult(results, "ReleaseSignalChannels", std::string(), kProcessorResultType));
}

void SwitchWindowPaths(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::string& wallKey)
{
    std::list<DEVICE_CMD_RESULT>& results = workingSet.statusTree->statustree;
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    // The device handle goes only to the inner switches; the quarter-picture step takes the
    // window's row and column screen counts and adds no result.
    SwitchCubeInners(multiWall, window.devhandle, results, wallKey, workingSet.innerSwitches);
    SwitchCubeLoops(multiWall, results, wallKey, workingSet.loopSwitches);
    ApplyQuarterPicMode(workingSet.quarterPictureSwitches, window.rowscreen, window.columnscreen);
    SwitchProcessorChannels(multiWall, workingSet.processorSwitches, results);
}
