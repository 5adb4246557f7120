/*
 * Builds a wall of one row of two cells, shown by processors P1 and P2, and stages window changes
 * for ApplyWallWindowChanges. Tests fill the working-set lists with NewWindow results, occupy
 * channels with Occupy or PutOnWall, and then call Apply. Apply runs the change under the list and
 * finder locks and leaves its statuses in openResults and closeResults.
 */
#include "wall/support/StagedChangeBed.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/stages/ApplyWallWindowChanges.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/WallResources.h"
#include "wall/support/WindowBuilders.h"

#include <mutex>

CStagedChangeBed::CStagedChangeBed(const std::string& configItems) : CConfiguredWallBed(configItems)
{
    for (const std::string& oid : {kP1, kP2})
        bed.Put(MakeProcessor(oid, "Velmora Quil", 1, 1));
    auto resource = MakeWallResource(kWall, 1, 2);
    // P1 shows the cell at (0,0) and P2 the cell at (1,0).
    resource->pro = {{kP1, {0, 0}, {0, 0}, {}}, {kP2, {1, 0}, {1, 0}, {}}};
    wall = bed.SetUpWall(resource);
    ForgetSetUp();
}

SPATH_ROAD CStagedChangeBed::ProcessorRoad(const std::string& processor, int matrixOutput, int signalType,
                                           const std::string& signal)
{
    // The signal type is set on both ends, and the matrix hop always enters on input 1.
    return MakeTypedRoad(MakeEndpoint(signal, RT_SIGNAL, 0, signalType),
                         MakeEndpoint(processor, RT_PROCESSOR, 3, signalType),
                         {MakeTypedHop(kMatrix, RT_MATRIX, 1, matrixOutput)});
}

SPATH_ROAD CStagedChangeBed::CubeRoad(int matrixOutput, std::initializer_list<SPATH_ROUTING> hops)
{
    SPATH_ROAD road = MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.s", RT_SIGNAL, 0),
                                    MakeEndpoint("KOLM_UNITWND.c1", RT_UNITWND, 0x00010003),
                                    {MakeTypedHop(kMatrix, RT_MATRIX, 1, matrixOutput)});
    // Extra hops follow the matrix hop.
    road.routing.insert(road.routing.end(), hops.begin(), hops.end());
    return road;
}

std::unique_ptr<NEW_ZOLT_WINDOW_SCOPED> CStagedChangeBed::NewWindow(int id, int type, std::list<SPATH_ROAD> roads,
                                                                    WND_RECT rect, int orderKey)
{
    WINDOW_PTR window = MakeWindow(id);
    window->type = type;
    // The device handle is 10000 plus the id, so id 3 gives 10003, and the result is filed under
    // the id itself.
    window->devhandle = 10000 + id;
    window->wndrect = rect;
    window->spathroad = std::move(roads);
    auto result = std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>();
    result->handle = id;
    result->status = RESULT_STATUS(MODULE_SERVER, 0);
    auto workingSet = std::make_unique<NEW_ZOLT_WINDOW_SCOPED>(std::move(window), std::move(result));
    workingSet->orderKey = orderKey;
    return workingSet;
}

void CStagedChangeBed::Occupy(INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    // Fills the working set's occupy record, whereas PutOnWall passes none.
    bed.fakes.finder->OccupyRoutes1(workingSet.window->spathroad, &workingSet.occupyRecord, false);
}

void CStagedChangeBed::PutOnWall(WINDOW_PTR window)
{
    bed.fakes.finder->OccupyRoutes1(window->spathroad, nullptr, false);
    std::unique_lock guard(wall->Windows().Lock());
    wall->Windows().AddWindow(std::move(window));
}

RESULT_STATUS CStagedChangeBed::Apply(bool showAll)
{
    // The journal is cleared first, so it holds only what this apply writes.
    bed.fakes.journal.clear();
    std::unique_lock listGuard(wall->Windows().Lock());
    // The list lock is taken exclusively before the finder's own lock, and both are held for the
    // whole change.
    std::lock_guard finderGuard(*bed.fakes.finder);
    return ApplyWallWindowChanges(*wall, &user, newProcessorWindows, newCubeWindows, resourcedWindows,
                                  earlyClosingWindows, lateClosingWindows, openResults, closeResults, showAll);
}
