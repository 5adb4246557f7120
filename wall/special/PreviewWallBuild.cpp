/*
 * Opens preview windows for a list of create requests in three ways that share one PREVIEW_OPEN.
 * ReuseMatchingWindows copies an existing window whose roads already carry every wanted source.
 * BuildNewWindows searches new routes. ReplaceWindows frees the channels of the client's other
 * windows one at a time and retries BuildNewWindows after each. ConvertRequest turns a request's
 * roads into sources once and caches them in open.sources under the request's address. A served
 * request is erased from the list, so what is left afterwards is the requests still unserved,
 * while new working sets go to open.created and displaced windows to open.replaced.
 */
#include "wall/special/PreviewWall.h"

#include "platform/Text.h"
#include "wall/special/SpecialWallWindows.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/RoadConversions.h"
#include "wall/windows/RoadMatching.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowResults.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using SOURCE_KEY = std::pair<std::string, int>;

// The sources of a window that holds channels, one per road: its source end when that has a type, else its
// last hop.
std::list<SOURCE_KEY> WindowSources(const INNER_ZOLT_WINDOW& window)
{
    std::list<SOURCE_KEY> sources;
    // Roads with neither a typed source nor any hop add no key, so the result can be shorter than
    // the road list.
    for (const SPATH_ROAD& road : window.spathroad) {
        if (road.src.type != 0)
            sources.emplace_back(road.src.oid, road.src.channel);
        else if (!road.routing.empty())
            sources.emplace_back(road.routing.back().oid, road.routing.back().outport);
    }
    return sources;
}

// A channel of -1 matches any channel.
bool HasEverySource(const std::list<SOURCE_KEY>& held, const std::list<SPATH_SOURCE>& wanted)
{
    // An empty wanted list matches every window, since all_of over nothing is true. Example: held
    // ("cam", 2) satisfies wanted ("CAM", 2) and ("Cam", -1) but not ("cam", 3).
    return std::all_of(wanted.begin(), wanted.end(), [&held](const SPATH_SOURCE& source) {
        return std::any_of(held.begin(), held.end(), [&source](const SOURCE_KEY& key) {
            return EqualsNoCase(key.first, source.name) &&
                   (key.second == -1 || source.channel == -1 || key.second == source.channel);
        });
    });
}

OWNED_WINDOW_LIST::iterator FindById(OWNED_WINDOW_LIST& list, int id)
{
    return std::find_if(list.begin(), list.end(), [id](const WINDOW_PTR& window) { return window->id == id; });
}

} // namespace

bool CPreviewWall::ConvertRequest(std::list<INNER_CREATE_WND_PARAM>::iterator& request,
                                  std::list<INNER_CREATE_WND_PARAM>& requests, PREVIEW_OPEN& open,
                                  WND_STATUSTREE_LIST& results)
{
    // Indexing creates an empty entry on first use. The key is the request's address, which stays
    // valid because list elements never move. A non-empty entry means an earlier pass already
    // converted the request, so it is neither converted again nor given the device key twice.
    std::list<SPATH_SOURCE>& sources = open.sources[&*request];
    if (!sources.empty())
        return true;
    const RESULT_STATUS converted = ConvertWindowRoads(multiWall_, request->spathroad, sources, nullptr, nullptr);
    // On failure the request's result is recorded, its cache entry is dropped and the request is
    // erased. The iterator is left on the next element, and false tells the caller not to advance
    // it again.
    if (converted.Failed()) {
        AppendParamResult(*request, converted, results);
        open.sources.erase(&*request);
        request = requests.erase(request);
        return false;
    }
    // BuildNewWindows hands these device keys to FindRoutes.
    request->devkeys.insert(autoSelectDevice_);
    return true;
}

void CPreviewWall::ReuseMatchingWindows(std::list<INNER_CREATE_WND_PARAM>& requests, PREVIEW_OPEN& open,
                                        WND_STATUSTREE_LIST& results)
{
    IWallPathFinder& finder = *multiWall_.Neighbours().finder;
    OWNED_WINDOW_LIST& list = windows_->Windows();
    // Only windows with flagA are offered for reuse, each indexed once up front with its sources.
    std::list<std::pair<const INNER_ZOLT_WINDOW*, std::list<SOURCE_KEY>>> index;
    for (const WINDOW_PTR& window : list) {
        if (window->flagA)
            index.emplace_back(window.get(), WindowSources(*window));
    }
    for (auto request = requests.begin(); request != requests.end();) {
        if (!ConvertRequest(request, requests, open, results))
            continue;
        const std::list<SPATH_SOURCE>& sources = open.sources[&*request];
        const auto match = std::find_if(index.begin(), index.end(),
                                        [&sources](const auto& entry) { return HasEverySource(entry.second, sources); });
        // No window carries all the sources, so the request stays in the list for a later route
        // search.
        if (match == index.end()) {
            ++request;
            continue;
        }
        const INNER_ZOLT_WINDOW& found = *match->first;
        // Occupies the found window's roads in the finder on behalf of the new window, which takes
        // the same roads. This is skipped when the finder is not initialised.
        if (finder.IsInitialised())
            finder.OccupyRoutes1(found.spathroad, nullptr, false);
        auto workingSet = MakeFreshWorkingSet();
        // false asks for no new device handle, since the found window's handle is copied below.
        FillNewSpecialWindow(*workingSet, *request, false);
        INNER_ZOLT_WINDOW& window = *workingSet->window;
        window.spathroad = found.spathroad;
        window.wndrect = found.wndrect;
        window.devhandle = found.devhandle;
        // Taking the found window's counter ties the two windows' closes together. CloseWindows
        // decrements it through a dereference and closes on the processors only when it drops from
        // 1.
        window.counter = found.counter;
        window.flagB = found.flagB;
        window.previewurl = found.previewurl;
        open.created.push_back(std::move(workingSet));
        // A request that names a window replaces it: the old window leaves the list, gives back
        // its routes and goes to open.replaced. An id that names no window turns the request into
        // a plain open.
        if (request->wndid != -1) {
            WINDOW_PTR replaced = windows_->TakeWindowById(request->wndid);
            if (replaced) {
                // The index must not point at a window that left the list.
                index.remove_if([&replaced](const auto& entry) { return entry.first == replaced.get(); });
                auto entry = MakeWindowWorkingSet(std::move(replaced), false);
                ReleaseWindowRoutes(finder, *entry);
                open.replaced.push_back(std::move(entry));
            } else {
                request->wndid = -1;
            }
        }
        // The cache entry goes first, while the address still names a live request, then the
        // request is erased.
        open.sources.erase(&*request);
        request = requests.erase(request);
    }
}

void CPreviewWall::BuildNewWindows(std::list<INNER_CREATE_WND_PARAM>& requests, PREVIEW_OPEN& open,
                                   WND_STATUSTREE_LIST& results)
{
    IWallPathFinder& finder = *multiWall_.Neighbours().finder;
    OWNED_WINDOW_LIST& list = windows_->Windows();
    // One working set serves every attempt. A failed attempt clears it for the next request, and
    // only a success moves it out and makes a fresh one.
    auto workingSet = MakeFreshWorkingSet();
    for (auto request = requests.begin(); request != requests.end();) {
        // The window to replace is lifted out where it stands, so that it returns to its place when it stays.
        std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> held;
        OWNED_WINDOW_LIST::iterator place = list.end();
        if (request->wndid != -1) {
            const auto found = FindById(list, request->wndid);
            if (found == list.end()) {
                request->wndid = -1;
            } else {
                // std::next(found) is a different list node, so it stays valid after found is
                // erased.
                place = std::next(found);
                held = MakeWindowWorkingSet(std::move(*found), false);
                list.erase(found);
                // The replaced window's routes are released so the route search may reuse its
                // channels.
                ReleaseWindowRoutes(finder, *held);
            }
        }
        // putBack undoes the lift when the request is not served: the routes are occupied again
        // and the window is moved back into the list.
        const auto putBack = [&] {
            if (!held)
                return;
            OccupyWindowRoutes(finder, *held);
            list.insert(place, std::move(held->window));
        };
        if (!ConvertRequest(request, requests, open, results)) {
            putBack();
            continue;
        }
        std::list<SPATH_ROAD>& route = workingSet->window->spathroad;
        // Without an initialised finder the request fails with 0x1003 and no search is made.
        const RESULT_STATUS status = finder.IsInitialised()
                                         ? finder.FindRoutes(open.sources[&*request], request->devkeys, false, route)
                                         : RESULT_STATUS(MODULE_SERVER, 0x1003);
        // A failed search leaves the request in the list so a later call can retry it. The partial
        // route and occupy maps are cleared so the shared working set starts clean.
        if (status.Failed()) {
            putBack();
            route.clear();
            ResetOccupyMaps(*workingSet);
            ++request;
            continue;
        }
        // The routes are occupied at once, so the next request's search sees these channels as
        // taken.
        OccupyWindowRoutes(finder, *workingSet);
        FillNewSpecialWindow(*workingSet, *request, true);
        open.created.push_back(std::move(workingSet));
        workingSet = MakeFreshWorkingSet();
        // On success the replaced window stays out of the list and the list's mode data is
        // announced.
        if (held) {
            windows_->NotifyModeData();
            open.replaced.push_back(std::move(held));
        }
        open.sources.erase(&*request);
        request = requests.erase(request);
    }
}

void CPreviewWall::ReplaceWindows(const INNER_ONLINE_USER_RESOURCE& client,
                                  std::list<INNER_CREATE_WND_PARAM>& requests, PREVIEW_OPEN& open,
                                  WND_STATUSTREE_LIST& results)
{
    if (requests.empty())
        return;
    IWallPathFinder& finder = *multiWall_.Neighbours().finder;
    // Windows that requests replace by id are kept out of the candidates, since BuildNewWindows
    // lifts those itself.
    std::set<int> excluded;
    for (const INNER_CREATE_WND_PARAM& request : requests) {
        if (request.wndid != -1)
            excluded.insert(request.wndid);
    }
    WINDOW_REF_LIST candidates;
    windows_->OrderWindowsByClient(client.oid, candidates, &excluded);

    // A taken candidate stays in the list until a new window needs its channels: its working set holds a copy.
    WORKING_SET_LIST taken;
    PREVIEW_OPEN local;
    // Cached conversions move into local so BuildNewWindows reuses them. local's created and
    // replaced start empty, so only this pass's results are sorted below, and the cache moves back
    // at the end.
    local.sources = std::move(open.sources);
    // Each candidate frees its channels in turn, and every remaining request is retried against
    // all channels freed so far.
    for (INNER_ZOLT_WINDOW* candidate : candidates) {
        if (requests.empty())
            break;
        if (!candidate->flagA)
            continue;
        // The copy's routes are released in the finder while the original stays listed.
        auto entry = MakeWindowWorkingSet(std::make_unique<INNER_ZOLT_WINDOW>(*candidate), false);
        ReleaseWindowRoutes(finder, *entry);
        taken.push_back(std::move(entry));
        BuildNewWindows(requests, local, results);
    }
    WORKING_SET_LIST used;
    // Only candidates whose roads a created window shares move from taken to used.
    for (const auto& created : local.created) {
        if (taken.empty())
            break;
        TakeWindowsSharingRoads(created->window->spathroad, taken, used);
    }
    // Each used copy is swapped for the real window, which leaves the list and is reported as
    // replaced.
    for (auto& entry : used) {
        entry->window = windows_->TakeWindowById(entry->window->id);
        open.replaced.push_back(std::move(entry));
    }
    // Unused candidates get their channels occupied again, undoing the release above, and their
    // copies are dropped with taken.
    for (const auto& entry : taken)
        OccupyWindowRoutes(finder, *entry);
    open.created.splice(open.created.end(), local.created);
    open.replaced.splice(open.replaced.end(), local.replaced);
    open.sources = std::move(local.sources);
}
