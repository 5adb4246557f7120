#include "wall/windows/WindowClose.h"

#include "model/vocabulary/ProcessorModelName.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "wall/stages/DeviceBatches.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/WindowTypeGroups.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WorkingSetLists.h"

#include <algorithm>
#include <mutex>

namespace {

const std::set<int> kCubeTypes{WT_LSP};
const std::set<int> kProcessorTypes{WT_DSP, WT_DNP, WT_DAP, WT_DVP};

// Processors whose driver closes all their windows with one command.
bool ClosesAllAtOnce(const std::string& model)
{
    for (std::string_view name : {kNuvModelName, kWeskModelName}) {
        if (EqualsNoCase(model, name))
            return true;
    }
    for (std::string_view name : {kMR4500ModelName, kQuilModelName, kNuv6200ModelName, kTarnModelName}) {
        if (FindNoCase(model, name) != std::string::npos)
            return true;
    }
    return false;
}

const std::list<WALL_PROC_AREA>& WallProcessors(const CWall& wall)
{
    static const std::list<WALL_PROC_AREA> none;
    return wall.GetWallResource() ? wall.GetWallResource()->pro : none;
}

bool IsCubeClearDisabled(CWall& wall)
{
    const std::string name = wall.GetWallResource() ? wall.GetWallResource()->name : std::string();
    return wall.Owner().WallsNotCleared().count(name) != 0;
}

// The devices of the type that the entries' windows with a size reach: road ends of the type, and hops of the
// type that are processor devices of the wall.
std::set<std::string> DevicesOfEntries(const CWall& wall, const WORKING_SET_LIST& entries, int type)
{
    std::set<std::string> devices;
    for (const auto& entry : entries) {
        const INNER_ZOLT_WINDOW& window = *entry->window;
        if (window.wndrect.width == 0 || window.wndrect.height == 0)
            continue;
        for (const SPATH_ROAD& road : window.spathroad) {
            if (road.dest.type == type)
                devices.insert(road.dest.oid);
            for (const SPATH_ROUTING& hop : road.routing) {
                if (hop.type == type && wall.FindProcessorDisplay(hop.oid))
                    devices.insert(hop.oid);
            }
        }
    }
    return devices;
}

bool RoadsReach(const std::list<SPATH_ROAD>& roads, const std::string& oid)
{
    return std::any_of(roads.begin(), roads.end(), [&](const SPATH_ROAD& road) {
        return road.dest.oid == oid || std::any_of(road.routing.begin(), road.routing.end(),
                                                   [&](const SPATH_ROUTING& hop) { return hop.oid == oid; });
    });
}

// The device was cleared whole: every window it shows counts as closed and gets no command of its own.
void MarkClosedWithDevice(WORKING_SET_LIST& entries, const std::string& oid, const char* command, int targetType)
{
    for (const auto& entry : entries) {
        if (RoadsReach(entry->window->spathroad, oid))
            SucceedWithoutCall(AppendDeviceResult(entry->statusTree->statustree, command, oid, targetType));
    }
}

// No filter: the cubes and the wall's own processors are cleared when no window of theirs is on the wall.
void ClearIdleDevices(CWall& wall, VMSG_LIST& messages)
{
    const WALL_NEIGHBOURS& neighbours = wall.Neighbours();
    auto message = MakeClearWindowMsg(wall.Key(), {});
    const OWNED_WINDOW_LIST& windows = wall.Windows().Windows();
    if (CountWindowsOfTypes(windows, kCubeTypes) == 0 && !IsCubeClearDisabled(wall)) {
        DEVICE_CMD_RESULT result;
        neighbours.cubeSdk->CloseAllLspWnd(wall.Key(), result);
        message->types.insert(WT_LSP);
    }
    if (CountWindowsOfTypes(windows, kProcessorTypes) == 0) {
        {
            CProcessorBatch batch(*neighbours.processors);
            for (const WALL_PROC_AREA& processor : WallProcessors(wall)) {
                if (!IsDeviceExclusiveToWall(wall.Owner(), processor.oid, wall.Key(), true))
                    continue;
                DEVICE_CMD_RESULT result;
                neighbours.processors->CloseAllWindows(processor.oid, result);
            }
        }
        message->types.insert(kProcessorTypes.begin(), kProcessorTypes.end());
    }
    if (!message->types.empty())
        messages.push_back(std::move(message));
}

// The processors to clear whole: their model closes all at once, no other wall or special wall uses them and no
// window left on this wall does.
std::set<std::string> ProcessorsToClear(CWall& wall, const WORKING_SET_LIST& entries)
{
    std::set<std::string> processors;
    for (const std::string& oid : DevicesOfEntries(wall, entries, RT_PROCESSOR)) {
        // The wall's own record first: asking the wall map while this wall's list is held inverts the lock order
        // of a wall's set-up, which holds the map while it takes the list.
        std::string model;
        if (!wall.GetDeviceModel(oid, model))
            model = wall.Owner().GetDeviceModel(oid);
        if (ClosesAllAtOnce(model) &&
            IsDeviceExclusiveToWall(wall.Owner(), oid, wall.Key(), true) && !wall.Windows().FindWindowByDevice(oid))
            processors.insert(oid);
    }
    return processors;
}

// The last cube windows go: the cubes are cleared whole when the wall allows it.
void ClearCubesOfLastWindows(CWall& wall, WORKING_SET_LIST& entries)
{
    const bool anyCubeWindow = std::any_of(entries.begin(), entries.end(),
                                           [](const auto& entry) { return IsCubeWindowType(entry->window->type); });
    if (!anyCubeWindow || CountWindowsOfTypes(wall.Windows().Windows(), kCubeTypes) != 0 || IsCubeClearDisabled(wall))
        return;
    DEVICE_CMD_RESULT result;
    wall.Neighbours().cubeSdk->CloseAllLspWnd(wall.Key(), result);
    if (result.status.code != 0)
        return;
    for (const std::string& oid : DevicesOfEntries(wall, entries, RT_UNITWND))
        MarkClosedWithDevice(entries, oid, "CloseAllLspWnd", RT_UNIT);
}

} // namespace

RESULT_STATUS CloseWallWindows(const std::set<std::string>& groupIds, const std::set<std::string>& sceneIds,
                               CWall& wall, std::set<int>& windowIds, WND_STATUSTREE_LIST& results)
{
    std::unique_lock listGuard(wall.Windows().Lock());
    VMSG_LIST messages;
    if (windowIds.empty() && groupIds.empty() && sceneIds.empty())
        ClearIdleDevices(wall, messages);

    const size_t requested = windowIds.size();
    WORKING_SET_LIST entries;
    TakeWindowsToClose(entries, windowIds, groupIds, sceneIds, wall.Windows(), results);
    const bool partial = requested != 0 && entries.size() != requested;

    const std::set<std::string> processorsToClear = ProcessorsToClear(wall, entries);
    ClearCubesOfLastWindows(wall, entries);
    {
        WALL_DEVICE_BATCHES batches(wall.Neighbours(), wall.Key());
        for (const std::string& oid : processorsToClear) {
            DEVICE_CMD_RESULT result;
            wall.Neighbours().processors->CloseAllWindows(oid, result);
            if (result.status.code == 0)
                MarkClosedWithDevice(entries, oid, "CloseAllWindows", kProcessorResultType);
        }
        for (const auto& entry : entries)
            CloseOnDevicesOnce(*entry, [&wall](INNER_ZOLT_WINDOW_SCOPED& open) { wall.CloseWindow(open); });
    }
    const RESULT_STATUS status = FinishCloseWindows(wall, entries, &results, messages, true);
    return partial ? RESULT_STATUS(MODULE_SERVER, 1) : status;
}
