#include "wall/operations/WallWindowMoves.h"

#include "wall/operations/MoveRoutes.h"
#include "wall/walls/Wall.h"
#include "wall/walls/WindowTypeGroups.h"
#include "wall/windows/DistributorSplit.h"
#include "wall/windows/WindowListSteps.h"

namespace {

constexpr uint32_t FINDER_NOT_STARTED = 0x1003;

// The search starts exactly at the input of a point inside the route; a point on the source side (a signal, or
// a device's output) is searched from as an open searches from its source, since a signal is no device of the
// graph to walk from.
std::list<SPATH_SOURCE> SourcesOf(const MOVE_ZOLT_WINDOW_SCOPED& move)
{
    std::list<SPATH_SOURCE> sources;
    for (const SOURCE_POINT& point : move.sourcePoints) {
        SPATH_SOURCE& source = sources.emplace_back();
        source.name = point.oid;
        source.channel = point.channel;
        source.mode = point.input ? 1 : 0;
        source.type = point.type;
    }
    return sources;
}

// The route changes unless every road of the window stays.
bool RouteChanges(const MOVE_ZOLT_WINDOW_SCOPED& move)
{
    return move.keptRoads.size() != move.window->spathroad.size();
}

// While the search runs the window's processor routing counts as occupied and the move's as free.
RESULT_STATUS SearchNewRoute(IWallPathFinder& finder, MOVE_ZOLT_WINDOW_SCOPED& move, std::list<SPATH_ROAD>& found)
{
    if (!finder.IsInitialised())
        return RESULT_STATUS(MODULE_SERVER, FINDER_NOT_STARTED);
    const INNER_ZOLT_WINDOW& window = *move.window;
    finder.OccupyRoutes2(window.entries, nullptr, false);
    finder.OccupyRoutes2(move.newEntries, nullptr, true);
    const RESULT_STATUS status = finder.FindRoutes(SourcesOf(move), move.displayKeys, false, found);
    finder.OccupyRoutes2(move.newEntries, nullptr, false);
    finder.OccupyRoutes2(window.entries, nullptr, true);
    return status;
}

// What the move releases and takes again is neither released nor switched.
void CancelKeptChannels(MOVE_ZOLT_WINDOW_SCOPED& move)
{
    CancelCommonSwitches(move.controllerSwitches, move.controllerReleases);
    CancelCommonSwitches(move.processorSwitches, move.processorReleases);
    CancelCommonSwitches(move.auxiliarySwitches, move.auxiliaryReleases);
    CancelCommonChannels(move.signalChannels, move.signalChannelReleases);
}

// True when the move got its route.
bool RerouteMove(CWall& wall, MOVE_ZOLT_WINDOW_SCOPED& move, bool cube)
{
    IWallPathFinder& finder = *wall.Neighbours().finder;
    INNER_ZOLT_WINDOW& window = *move.window;
    if (cube)
        ReleaseWindowRoutes(finder, move);
    std::list<SPATH_ROAD> found;
    if (RouteChanges(move)) {
        const RESULT_STATUS status = SearchNewRoute(finder, move, found);
        if (status.code != 0) {
            if (cube && window.flagA && finder.IsInitialised())
                finder.OccupyRoutes1(window.spathroad, nullptr, false);
            move.routeStatuses.push_back(status);
            move.newRoads.clear();
            move.newEntries.clear();
            ResetOccupyMaps(move);
            return false;
        }
    }
    RebuildMoveRoads(move, found);
    move.newRoads = std::move(found);
    if (finder.IsInitialised())
        finder.OccupyRoutes1(move.newRoads, &move.occupyRecord, false);
    if (!cube) {
        ReleaseWindowRoutes(finder, move);
        move.newEntries.clear();
        SplitWindowOverDistributor(move.newRoads, wall, move.newRect, move.newEntries);
        if (finder.IsInitialised())
            finder.OccupyRoutes2(move.newEntries, nullptr, true);
    }
    CancelKeptChannels(move);
    window.flagA = true;
    return true;
}

} // namespace

MOVE_ZOLT_WINDOW_SCOPED& AsMove(INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    return static_cast<MOVE_ZOLT_WINDOW_SCOPED&>(workingSet);
}

void RerouteMovedWindows(CWall& wall, MOVE_WORKING_SET_LIST& reroutes, WORKING_SET_LIST& cubeMoves,
                         WORKING_SET_LIST& processorMoves)
{
    for (auto move = reroutes.begin(); move != reroutes.end();) {
        const bool cube = IsCubeWindowType((*move)->window->type);
        if (!RerouteMove(wall, **move, cube)) {
            ++move;
            continue;
        }
        (cube ? cubeMoves : processorMoves).push_back(std::move(*move));
        move = reroutes.erase(move);
    }
}

void RestoreMoveRouting(IWallPathFinder& finder, MOVE_ZOLT_WINDOW_SCOPED& move)
{
    ResetOccupyMaps(move);
    ResetReleaseMaps(move);
    move.signalChannels.reset();
    move.signalChannelReleases.reset();
    move.releasedControllers = false;
    if (!finder.IsInitialised())
        return;
    const INNER_ZOLT_WINDOW& window = *move.window;
    finder.OccupyRoutes2(move.newEntries, nullptr, false);
    finder.OccupyRoutes1(move.newRoads, &move.releaseRecord, true);
    finder.OccupyRoutes1(window.spathroad, &move.occupyRecord, false);
    finder.OccupyRoutes2(window.entries, nullptr, true);
    CancelKeptChannels(move);
}
