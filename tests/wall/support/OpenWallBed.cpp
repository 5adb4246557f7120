/*
 * Builds a wall of two rows of two cells, with two cubes in the top row and two processors below,
 * all fed through one matrix, and drives open, move and listing calls on it. The constructor
 * resets the window-id and wall-handle ranges, stores the device records and then sets up the
 * wall. Route and PutOnWall then seed the fake finder with searchable roads and occupied channels.
 * Open and Move hold the wall's lock shared and add their answers to results, which nothing here
 * clears, so statuses from successive calls accumulate. WallPlaces, WallIds and Ledger read the
 * outcome back as text.
 */
#include "wall/support/OpenWallBed.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/operations/WallOpen.h"
#include "wall/operations/WallWindowMoves.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/WallResources.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/WndIDGenerator.h"

#include <map>
#include <mutex>

namespace {

// Sets the range's counter and empties its freed list under the range's own lock, so the ids
// handed out next do not depend on what earlier tests took or freed.
void RestartRange(WND_ID_RANGE_INDEX index, uint32_t current)
{
    WND_ID_RANGE& range = CWndIDGenerator::GetInstance().Range(index);
    std::lock_guard guard(range.lock);
    range.current = current;
    range.freed.clear();
}

} // namespace

COpenWallBed::COpenWallBed(const std::string& configItems) : CConfiguredWallBed(configItems)
{
    RestartRange(WND_ID_RANGE_WINDOW, 0);
    RestartRange(WND_ID_RANGE_WALL_HANDLE, 9999);
    auto resource = MakeWallResource(kWall, 2, 2);
    int column = 0;
    // Both cubes sit at index {0,0} of their own grid; their places on the wall come from the lsp
    // entries, column 0 and then column 1 of row 0.
    for (const std::string& cube : {kC0, kC1}) {
        bed.Put(MakeCube(cube, {0, 0}));
        resource->lsp.push_back({cube, {column++, 0}});
    }
    for (const std::string& oid : {kP1, kP2}) {
        bed.Put(MakeProcessor(oid, "Velmora Quil", 1, 1));
        // Both processors' drivers answer with code 0.
        bed.fakes.processors->processorStatuses[oid] = RESULT_STATUS(MODULE_SERVER, 0);
    }
    resource->pro = {{kP1, {0, 1}, {0, 1}, {}}, {kP2, {1, 1}, {1, 1}, {}}};
    // The cubes and processors are stored before the wall is set up from the resource that names
    // them.
    wall = bed.SetUpWall(resource);
    ForgetSetUp();
}

SPATH_ROAD COpenWallBed::RoadOf(const std::string& signal, const std::string& device, int matrixInput,
                                int matrixOutput)
{
    // Any device other than the two cubes is treated as a processor and gets destination channel
    // 3, while each cube gets its own channel value.
    const bool cube = device == kC0 || device == kC1;
    const int channel = cube ? (device == kC0 ? 0x00000003 : 0x00010003) : 3;
    return MakeTypedRoad(MakeEndpoint(signal, RT_SIGNAL, 0), MakeEndpoint(device, cube ? RT_UNIT : RT_PROCESSOR, channel),
                         {MakeTypedHop(kMatrix, RT_MATRIX, matrixInput, matrixOutput)});
}

void COpenWallBed::Route(const std::string& signal, const std::string& device, int matrixInput, int matrixOutput)
{
    bed.Put(MakeSignal(signal));
    // Each call adds one more candidate road for the signal, and the signal record is stored
    // again.
    bed.fakes.finder->searchableRoads[signal].push_back(RoadOf(signal, device, matrixInput, matrixOutput));
}

INNER_CREATE_WND_PARAM COpenWallBed::Param(int type, WND_RECT rect, const std::string& signal)
{
    INNER_CREATE_WND_PARAM param;
    param.type = type;
    param.wndrect = rect;
    // Only the source is filled in, leaving the destination for the open to choose.
    param.spathroad.push_back(MakeTypedRoad(MakeEndpoint(signal, RT_SIGNAL, 0), SPATH_ENDPOINT{}));
    return param;
}

INNER_ZOLT_WINDOW& COpenWallBed::PutOnWall(int id, int type, WND_RECT rect, std::list<SPATH_ROAD> roads,
                                           const std::string& client)
{
    WINDOW_PTR window = MakeWindow(id, client);
    window->type = type;
    window->wndrect = rect;
    // The device handle is 20000 plus the id, so id 7 gives 20007.
    window->devhandle = 20000 + id;
    window->spathroad = std::move(roads);
    // Occupying the roads before the window joins the list makes the ledger count its matrix
    // outputs, as for a window that is already open.
    bed.fakes.finder->OccupyRoutes1(window->spathroad, nullptr, false);
    // placed refers to the window object itself, not to the local pointer, and is taken before the
    // pointer is handed to AddWindow.
    INNER_ZOLT_WINDOW& placed = *window;
    std::unique_lock guard(wall->Windows().Lock());
    wall->Windows().AddWindow(std::move(window));
    return placed;
}

RESULT_STATUS COpenWallBed::Open(std::list<INNER_CREATE_WND_PARAM>& params)
{
    std::shared_lock guard(wall->Lock());
    // The wall lock is held shared for the whole open.
    return OpenWallWindows(params, *wall, user, results);
}

RESULT_STATUS COpenWallBed::Open(std::list<INNER_CREATE_WND_PARAM>& params, std::set<int>& replacedIds)
{
    std::shared_lock guard(wall->Lock());
    return wall->OpenWindows(user, params, replacedIds, results, closedResults, false);
}

RESULT_STATUS COpenWallBed::Move(const std::list<std::pair<int, WND_RECT>>& moves)
{
    std::list<ZOLT_WINDOW> requests;
    for (const auto& [id, rect] : moves) {
        ZOLT_WINDOW& request = requests.emplace_back();
        // Each move request carries only the id and the new rectangle.
        request.id = id;
        request.wndrect = rect;
    }
    std::shared_lock guard(wall->Lock());
    return MoveWallWindows(results, *wall, requests);
}

std::string COpenWallBed::WallPlaces()
{
    std::shared_lock guard(wall->Windows().Lock());
    // The map orders windows by id, and a repeated id has its text appended under the same key.
    std::map<int, std::string> places;
    for (const WINDOW_PTR& window : wall->Windows().Windows()) {
        const WND_RECT& rect = window->wndrect;
        places[window->id] += std::to_string(window->id) + "@" + std::to_string(rect.left) + "," +
                              std::to_string(rect.top) + "," + std::to_string(rect.width) + "," +
                              std::to_string(rect.height) + " ";
    }
    std::string text;
    for (const auto& [id, place] : places)
        text += place;
    // Drops the trailing space, and an empty list gives "". For example, window 2 at 0,0,100,100
    // and window 1 at 100,0,100,100 give "1@100,0,100,100 2@0,0,100,100".
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

std::string COpenWallBed::Ledger() const
{
    std::string text;
    for (const auto& [channel, count] : bed.fakes.finder->useCounts) {
        // Only channels of kMatrix with a positive count are listed, in the order useCounts yields
        // them. For example, output 2 used once and output 5 used twice give "2:1,5:2".
        if (channel.first == kMatrix && count > 0)
            text += (text.empty() ? "" : ",") + std::to_string(channel.second) + ":" + std::to_string(count);
    }
    return text;
}

std::string COpenWallBed::WallIds()
{
    std::shared_lock guard(wall->Windows().Lock());
    return IdsOf(wall->Windows().Windows());
}
