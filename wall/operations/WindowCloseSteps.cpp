/*
 * Closes windows on their devices and finishes a close operation. CloseWindow picks the device by
 * window type: cube windows go to the cube SDK with the cubes on their roads, processor windows go
 * to each processor on their roads, and any other type gets 0x3004 without a device call.
 * FinishCloseWindows splits the entries by success and releases the routes of the closed ones
 * while holding the finder's lock. CompleteCloseWindows then releases their paths, records
 * results, queues close messages when asked, puts failed windows back on the wall and posts the
 * messages. A close is reported as code 1 when any entry failed, otherwise 0.
 */
#include "wall/windows/WindowClose.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/stages/DeviceBatches.h"
#include "wall/stages/WindowPathSteps.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/WindowTypeGroups.h"
#include "wall/windows/RoadMatching.h"
#include "wall/windows/WallWindowList.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WorkingSetLists.h"

#include <mutex>

void CWall::CloseWindow(INNER_ZOLT_WINDOW_SCOPED& entry)
{
    const INNER_ZOLT_WINDOW& window = *entry.window;
    std::list<DEVICE_CMD_RESULT>& results = entry.statusTree->statustree;
    if (IsCubeWindowType(window.type)) {
        std::list<CUBE_POSITION> cubes;
        ListRoadCubes(window.spathroad, cubes);
        // The appended result, typed RT_UNIT, is handed to the SDK, which fills in its status.
        neighbours_.cubeSdk->CloseLspWnd(Key(), window.devhandle, cubes,
                                         AppendDeviceResult(results, "CloseLspWnd", Key(), RT_UNIT));
    } else if (IsProcessorWindowType(window.type)) {
        CloseWindowOnProcessors(owner_, entry, {});
    } else {
        AppendDeviceResult(results, "CloseWindow", Key(), 0).status = RESULT_STATUS(MODULE_SERVER, 0x3004);
    }
}

// Processor oids are gathered into a set so that a processor met on several roads, or both as a
// hop and as a destination, gets one close call; roads A->P1 through P2 and B->P1 give two calls,
// to P1 and P2.
void CloseWindowOnProcessors(CMultiWall& multiWall, INNER_ZOLT_WINDOW_SCOPED& entry,
                             const std::set<std::string>& excluded)
{
    std::set<std::string> processors;
    for (const SPATH_ROAD& road : entry.window->spathroad) {
        // An excluded destination drops the whole road, hops included; an excluded hop drops only
        // that hop.
        if (excluded.count(road.dest.oid))
            continue;
        if (road.dest.type == RT_PROCESSOR)
            processors.insert(road.dest.oid);
        for (const SPATH_ROUTING& hop : road.routing) {
            if (hop.type == RT_PROCESSOR && !excluded.count(hop.oid))
                processors.insert(hop.oid);
        }
    }
    for (const std::string& processor : processors) {
        // Each processor call gets its own result entry of kProcessorResultType in the window's
        // status tree.
        multiWall.Neighbours().processors->CloseWindow(
            processor, entry.window->devhandle,
            AppendDeviceResult(entry.statusTree->statustree, "CloseWindow", processor, kProcessorResultType));
    }
}

RESULT_STATUS FinishCloseWindows(CWall& wall, WORKING_SET_LIST& entries, WND_STATUSTREE_LIST* results,
                                 VMSG_LIST& messages, bool announce)
{
    WORKING_SET_LIST closed;
    WORKING_SET_LIST failed;
    SplitBySuccess(entries, closed, failed);
    {
        // The finder is locked only while the closed windows give back their routes; failed
        // windows keep theirs.
        IWallPathFinder& finder = *wall.Neighbours().finder;
        std::lock_guard finderGuard(finder);
        for (const auto& entry : closed)
            ReleaseWindowRoutes(finder, *entry);
    }
    return CompleteCloseWindows(wall, closed, failed, results, messages, announce);
}

RESULT_STATUS CompleteCloseWindows(CWall& wall, WORKING_SET_LIST& closed, WORKING_SET_LIST& failed,
                                   WND_STATUSTREE_LIST* results, VMSG_LIST& messages, bool announce)
{
    const std::string wallKey = wall.Key();
    {
        // The batch object spans only the path releases and ends before results are completed and
        // messages queued.
        WALL_DEVICE_BATCHES batches(wall.Neighbours(), wallKey);
        for (const auto& entry : closed)
            ReleaseWindowPaths(wall.Owner(), *entry, wallKey, true);
    }
    for (const auto& entry : closed) {
        CompleteWindowResult(*entry, results);
        if (announce)
            QueueCloseWindowMsg(*entry, wallKey, messages);
    }
    for (const auto& entry : failed) {
        CompleteWindowResult(*entry, results);
        // Failed windows go back to the wall after their results are completed.
        RestoreWallWindow(*entry, wall, true);
    }
    // Whatever the messages list holds is posted, even with announce false, including messages the
    // caller queued earlier.
    wall.Neighbours().broadcaster->PostMessages(messages);
    // 0 only when no entry failed, otherwise 1, whatever the number of failures.
    return RESULT_STATUS(MODULE_SERVER, failed.empty() ? 0 : 1);
}
