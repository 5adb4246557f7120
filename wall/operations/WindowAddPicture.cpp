/*
 * Adds a picture to an IP-video grid window already on the wall. For each parameter naming such a
 * window, the window's roads are walked to find the sources it shows. The new IP-video signal then
 * either takes over the roads of the source named by the tail text or gets copies of the roads to
 * each destination. The finder releases and occupies the affected roads. The window then moves
 * from the wall's list into a working set flagged addPicture, which keeps the road count and
 * sources from before the change.
 */
#include "platform/Text.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "spath/graph/SignalTypes.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/operations/WindowResourceSteps.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

// What the window's roads before the new source's own tell: the pictures it shows and where the tail text's
// source is.
struct GRID_WALK {
    // The new source is shown already.
    bool shown = false;
    // Counts runs of consecutive roads from one source, compared without case; sources A, A, B, A
    // give 3.
    int runs = 0;
    // The distinct sources seen, lower-cased.
    std::set<std::string> sources;
    // Where the last walked road enters: its first hop, or its destination when it has no hops.
    std::string entryDevice;
    int entryType = 0;
    // One road per destination and channel; the first road to each wins.
    std::map<std::pair<std::string, int>, const SPATH_ROAD*> byDestination;
    // Roads whose source is the tail text's, counted only when their source type is nonzero.
    std::list<SPATH_ROAD*> remembered;
    std::string rememberedEntry;
    // Run number of the last remembered road, or 0 when none is remembered.
    int pictureIndex = 0;
};

// The walk stops at the first road from the new source, compared without case, and answers with
// shown set.
GRID_WALK WalkGridRoads(INNER_ZOLT_WINDOW& window, const std::string& newSource, const std::string& tailText)
{
    GRID_WALK walk;
    const std::string* previous = nullptr;
    for (SPATH_ROAD& road : window.spathroad) {
        if (EqualsNoCase(road.src.oid, newSource)) {
            walk.shown = true;
            return walk;
        }
        if (!previous || !EqualsNoCase(*previous, road.src.oid))
            ++walk.runs;
        previous = &road.src.oid;
        walk.sources.insert(ToLowerAscii(road.src.oid));
        const bool direct = road.routing.empty();
        walk.entryDevice = direct ? road.dest.oid : road.routing.front().oid;
        walk.entryType = direct ? road.dest.type : road.routing.front().type;
        walk.byDestination.emplace(std::make_pair(road.dest.oid, road.dest.channel), &road);
        if (road.src.type != 0 && EqualsNoCase(road.src.oid, tailText)) {
            walk.remembered.push_back(&road);
            walk.rememberedEntry = walk.entryDevice;
            walk.pictureIndex = walk.runs;
        }
    }
    return walk;
}

std::shared_ptr<BASE_SIGNAL_RESOURCE> IpVideoSignal(CMultiWall& multiWall, const std::string& oid)
{
    auto signal =
        std::dynamic_pointer_cast<BASE_SIGNAL_RESOURCE>(multiWall.Neighbours().resources->GetResource(RT_SIGNAL, oid));
    // Yields the signal only when its output is IP video, and null otherwise.
    return signal && signal->output == ST_IPVIDEO ? signal : nullptr;
}

// The picture joins the window, or takes the place of the tail text's source; false leaves the parameter alone.
bool AddPicture(CWall& wall, INNER_ZOLT_WINDOW& window, const OPEN_PARAM& open, WORKING_SET_LIST& target)
{
    const INNER_CREATE_WND_PARAM& param = *open.param;
    const int cells = window.rowscreen * window.columnscreen;
    // Only WT_DNP windows with at least two cells, and parameters that have roads, qualify.
    if (window.type != WT_DNP || cells < 2 || param.spathroad.empty())
        return false;
    const std::string& newSource = param.spathroad.front().src.oid;
    GRID_WALK walk = WalkGridRoads(window, newSource, param.extratext);
    if (walk.shown || walk.entryType != RT_PROCESSOR)
        return false;
    // With no tail text the picture must join, so a grid whose distinct sources already fill every
    // cell refuses, for example 4 sources on a 2x2 grid.
    if (param.extratext.empty() && static_cast<int>(walk.sources.size()) >= cells)
        return false;
    CMultiWall& multiWall = wall.Owner();
    const std::shared_ptr<BASE_SIGNAL_RESOURCE> signal = IpVideoSignal(multiWall, newSource);
    IWallPathFinder& finder = *multiWall.Neighbours().finder;
    // The device rule is checked where the replaced source enters, or, when adding, where the last
    // road enters.
    const std::string& entry = walk.remembered.empty() ? walk.entryDevice : walk.rememberedEntry;
    if (!signal || finder.CheckDeviceRule(entry, signal->model).code != 0)
        return false;

    const size_t roadsBefore = window.spathroad.size();
    std::list<std::pair<SPATH_ROAD*, SPATH_ENDPOINT>> sourcesBefore;
    std::list<SPATH_ROAD> kept;
    if (!walk.remembered.empty()) {
        if (finder.IsInitialised())
            finder.SPathReleaseRoutes(SPATH_ROAD_POINTER_LIST(walk.remembered.begin(), walk.remembered.end()),
                                      nullptr);
        // Remembered roads are rewritten in place to the new signal after their old sources are
        // saved.
        for (SPATH_ROAD* road : walk.remembered) {
            sourcesBefore.emplace_back(road, road->src);
            road->src.oid = signal->oid;
            road->src.type = RT_SIGNAL;
            kept.push_back(*road);
        }
    } else {
        // When adding, one copy per destination and channel points at the new signal and is
        // appended to the window's roads; a window reaching two outputs gains two roads.
        for (const auto& [destination, road] : walk.byDestination) {
            SPATH_ROAD& copy = kept.emplace_back(*road);
            copy.src.oid = signal->oid;
            copy.src.type = RT_SIGNAL;
        }
        window.spathroad.insert(window.spathroad.end(), kept.begin(), kept.end());
    }

    auto result = std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>();
    result->handle = window.id;
    result->status = RESULT_STATUS(MODULE_SERVER, 0);
    result->index = param.index;
    // The working set starts without a window and takes it from the list last.
    auto workingSet = std::make_unique<NEW_ZOLT_WINDOW_SCOPED>(nullptr, std::move(result));
    // The new or rewritten roads are occupied and recorded in the working set.
    if (finder.IsInitialised())
        finder.SPathOccupyRoutes(RoadPointers(kept), &workingSet->occupyRecord);
    window.groupid = param.groupid;
    window.paramfile = param.paramfile;
    window.caption = param.caption;
    window.WallDesktopmode = param.WallDesktopmode;
    workingSet->replace = true;
    workingSet->orderKey = param.scope;
    workingSet->addPicture = true;
    workingSet->sourceRecord = signal;
    // Replacing keeps the replaced source's run number, while adding takes the next one: 3 runs
    // give picture 4.
    workingSet->pictureIndex = walk.pictureIndex >= 1 ? walk.pictureIndex : walk.runs + 1;
    workingSet->roadsBeforePicture = roadsBefore;
    workingSet->sourcesBeforePicture = std::move(sourcesBefore);
    workingSet->pictureRoads = std::move(kept);
    // The window moves from the wall's list into the working set by its id.
    workingSet->window = wall.Windows().TakeWindowById(window.id);
    target.push_back(std::move(workingSet));
    return true;
}

} // namespace

// Parameters whose window takes the picture leave the list; the rest stay for the following steps.
void AddPictureToGridWindow(CWall& wall, OPEN_PARAM_LIST& params, WORKING_SET_LIST& target)
{
    OWNED_WINDOW_LIST& windows = wall.Windows().Windows();
    for (auto open = params.begin(); open != params.end();) {
        const int id = open->param->wndid;
        const auto found =
            std::find_if(windows.begin(), windows.end(), [id](const WINDOW_PTR& window) { return window->id == id; });
        if (found != windows.end() && AddPicture(wall, **found, *open, target))
            open = params.erase(open);
        else
            ++open;
    }
}
