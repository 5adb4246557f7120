/*
 * Groups a move's device commands into passes, and moves a single window forward or back.
 * CMovePasses keeps the wall and its key. Begin opens a cube batch, skipped in offline debug, and
 * opens a processor batch when asked. End closes the processor batch first and then commits the
 * cube batch with cubes_. Callers pair each Begin with an End, and one object runs several passes
 * in turn.
 */
#include "wall/operations/MovePasses.h"

#include "wall/stages/CubeWindowMove.h"
#include "wall/stages/ProcessorPartMoves.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/Wall.h"
#include "wall/windows/RoadMatching.h"

#include <utility>

CMovePasses::CMovePasses(CWall& wall) : wall_(wall), key_(wall.Key())
{
}

CMultiWall& CMovePasses::Owner()
{
    return wall_.Owner();
}

void CMovePasses::Begin(bool withProcessors)
{
    if (!IsOfflineDebug())
        wall_.Neighbours().cubeSdk->BeginCubeBatch(key_, 0);
    // The flag is stored so that End closes the processor batch only when this Begin opened it.
    processors_ = withProcessors;
    if (processors_)
        wall_.Neighbours().processors->BeginBatch();
}

void CMovePasses::End(int32_t delay)
{
    if (processors_)
        wall_.Neighbours().processors->CallDriversEnd(delay, true);
    if (!IsOfflineDebug())
        wall_.Neighbours().cubeSdk->CommitCubeBatch(key_, true, cubes_);
}

void MoveCubeWindowOf(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move, bool forward)
{
    INNER_ZOLT_WINDOW& window = *move.window;
    std::list<DEVICE_CMD_RESULT>& results = move.statusTree->statustree;
    // Going back swaps the roles: from newRoads to the window's own rectangle and roads, with the
    // same inner switches.
    if (forward)
        MoveCubeWindow(wall, window.spathroad, move.newRect, move.newRoads, window.devhandle, move.innerSwitches, true,
                       results);
    else
        MoveCubeWindow(wall, move.newRoads, window.wndrect, window.spathroad, window.devhandle, move.innerSwitches,
                       false, results);
}

void MoveProcessorWindowBack(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move)
{
    INNER_ZOLT_WINDOW& window = *move.window;
    const auto exchange = [&] {
        std::swap(window.wndrect, move.newRect);
        std::swap(window.spathroad, move.newRoads);
        std::swap(window.entries, move.newEntries);
    };
    // The exchange makes the old place look like the new one, so the ordinary forward steps
    // rebuild the old parts; the second exchange restores the fields. The part and name lists
    // start empty for that reversed step.
    exchange();
    move.processorParts.clear();
    move.oldProcessorParts.clear();
    move.oldProcessorNames.clear();
    move.newProcessorNames.clear();
    MoveProcessorWindowParts({}, move, wall, true);
    OpenProcessorWindowParts(wall, move);
    exchange();
}

void UseCubesOf(INNER_ZOLT_WINDOW_SCOPED& workingSet, const std::list<SPATH_ROAD>& roads)
{
    // Clearing first makes the set hold only the cubes of these roads.
    workingSet.cubePositions.clear();
    ListRoadCubes(roads, workingSet.cubePositions);
}
