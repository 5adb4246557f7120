/*
 * Turns requests for managed-device outputs into working sets for one open. Each request's roads
 * are converted to sources and one destination device or channel, and a route is searched. Any
 * window already holding that output is lifted out of the list. With a route, the request becomes
 * a created window and the holder a replaced one. Without one, the holder returns to its place, or
 * is removed when its id was offered in ids. Served and refused requests leave the list; unrouted
 * ones stay with their status appended.
 */
#include "wall/special/MDeviceWall.h"

#include "model/vocabulary/WindowTypes.h"
#include "wall/special/SpecialWallWindows.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/RoadConversions.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowResults.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// A window has exactly one destination.
template <class Set>
void KeepFirst(Set& set)
{
    // Erases all but the first element in the set's order. An empty set stays empty.
    if (!set.empty())
        set.erase(std::next(set.begin()), set.end());
}

// The route from the sources to the request's output channel, else to its output device, into the roads. The
// repeated search asks whether the device as a whole carries audio, also for a channel.
RESULT_STATUS SearchRoute(CMultiWall& multiWall, const INNER_CREATE_WND_PARAM& request,
                          const std::list<SPATH_SOURCE>& sources, bool repeated, std::list<SPATH_ROAD>& roads)
{
    // A request naming neither a channel nor a device gives 0x1012, and an uninitialised finder
    // gives 0x1003. When both a channel and a device are given, the channel decides.
    IWallPathFinder& finder = *multiWall.Neighbours().finder;
    const bool byChannel = !request.devchannels.empty();
    if (!byChannel && request.devkeys.empty())
        return RESULT_STATUS(MODULE_SERVER, 0x1012);
    if (!finder.IsInitialised())
        return RESULT_STATUS(MODULE_SERVER, 0x1003);
    if (byChannel) {
        const auto& [device, channel] = *request.devchannels.begin();
        const bool audio = repeated ? IsAudioDevice(multiWall, device) : IsAudioPort(multiWall, device, channel);
        return finder.FindRoutesAlt(sources, {{device, channel}}, audio, roads);
    }
    const std::string& device = *request.devkeys.begin();
    return finder.FindRoutes(sources, {device}, IsAudioDevice(multiWall, device), roads);
}

// The window that already holds the requested output: the found route's end, else the requested channel, else
// any use of the requested device.
OWNED_WINDOW_LIST::iterator FindHolder(CWallWndMgr& windows, const std::list<SPATH_ROAD>& route,
                                       const INNER_CREATE_WND_PARAM& request)
{
    OWNED_WINDOW_LIST& list = windows.Windows();
    const auto holding = [&list](const SPATH_ENDPOINT& end) {
        return std::find_if(list.begin(), list.end(),
                            [&end](const WINDOW_PTR& window) { return HasRoadToEndpoint(*window, end); });
    };
    // A found route's first destination is the output actually taken, so it is looked up before
    // the request's own channel or device.
    if (!route.empty())
        return holding(route.front().dest);
    if (!request.devchannels.empty()) {
        SPATH_ENDPOINT end;
        end.oid = request.devchannels.begin()->first;
        end.channel = request.devchannels.begin()->second;
        return holding(end);
    }
    if (request.devkeys.empty())
        return list.end();
    // Without a channel, the manager names the device's user, which is then located in the list by
    // pointer. A user not in the list gives end().
    const INNER_ZOLT_WINDOW* user = windows.FindWindowUsingDevice(*request.devkeys.begin());
    return std::find_if(list.begin(), list.end(), [user](const WINDOW_PTR& window) { return window.get() == user; });
}

} // namespace

RESULT_STATUS CMDeviceWall::BuildNewWindows(const INNER_ONLINE_USER_RESOURCE& client,
                                            std::list<INNER_CREATE_WND_PARAM>& requests, std::set<int>& ids,
                                            PASS& pass, WND_STATUSTREE_LIST& results)
{
    IWallPathFinder& finder = *multiWall_.Neighbours().finder;
    OWNED_WINDOW_LIST& list = windows_->Windows();
    // Set only for a wrong type or missing roads. A failed conversion is refused but leaves it
    // false.
    bool failed = false;
    // One working set is filled per request and replaced only after it moved into created. An
    // unrouted request leaves it for reuse once its maps are reset.
    auto workingSet = MakeFreshWorkingSet();
    for (auto request = requests.begin(); request != requests.end();) {
        const auto refuse = [&](RESULT_STATUS status) {
            AppendParamResult(*request, status, results);
            request = requests.erase(request);
        };
        // A type other than WT_MDEVICE gives 0x3004; a managed-device request with no roads gives
        // 0x3005.
        if (request->type != WT_MDEVICE || request->spathroad.empty()) {
            refuse(RESULT_STATUS(MODULE_SERVER, request->type != WT_MDEVICE ? 0x3004 : 0x3005));
            failed = true;
            continue;
        }
        std::list<SPATH_SOURCE> sources;
        const RESULT_STATUS converted =
            ConvertWindowRoads(multiWall_, request->spathroad, sources, &request->devkeys, &request->devchannels);
        if (converted.code != 0) {
            refuse(converted);
            continue;
        }
        KeepFirst(request->devkeys);
        KeepFirst(request->devchannels);

        std::list<SPATH_ROAD>& route = workingSet->window->spathroad;
        // The first search runs before the holder's routes are released, so the repeated search
        // below runs with them freed.
        RESULT_STATUS status = SearchRoute(multiWall_, *request, sources, false, route);
        const auto holder = FindHolder(*windows_, route, *request);
        std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED> held;
        OWNED_WINDOW_LIST::iterator place = list.end();
        if (holder != list.end()) {
            // A client priority below the holder's level is refused with 0x3002, and the whole
            // build stops with status 1. For example, priority 2 against level 5 stops it. The
            // holder stays in the list untouched, and later requests stay unserved.
            if (static_cast<uint32_t>(client.priority) < static_cast<uint32_t>((*holder)->level)) {
                refuse(RESULT_STATUS(MODULE_SERVER, 0x3002));
                return RESULT_STATUS(MODULE_SERVER, 1);
            }
            // Lifted out where it stands, so that it returns to its place when it stays.
            place = std::next(holder);
            // The position after the holder is saved before erasing, so inserting before it
            // restores the holder at its old index.
            held = MakeWindowWorkingSet(std::move(*holder), false);
            list.erase(holder);
            ReleaseWindowRoutes(finder, *held);
        }
        if (status.code != 0) {
            route.clear();
            status = SearchRoute(multiWall_, *request, sources, true, route);
        }
        // Still unroutable: the request stays with its status and the fresh set is cleared for
        // reuse. A holder whose id was in ids is given up as removed. Any other holder re-occupies
        // its routes and returns to its place.
        if (status.code != 0) {
            request->statuses.push_back(status);
            route.clear();
            ResetOccupyMaps(*workingSet);
            if (held && ids.erase(held->window->id)) {
                windows_->NotifyModeData();
                pass.removed.push_back(std::move(held));
            } else if (held) {
                OccupyWindowRoutes(finder, *held);
                list.insert(place, std::move(held->window));
            }
            ++request;
            continue;
        }
        OccupyWindowRoutes(finder, *workingSet);
        FillNewSpecialWindow(*workingSet, *request, true);
        pass.created.push_back(std::move(workingSet));
        request = requests.erase(request);
        // The holder becomes replaced by the new window. Its id is erased from ids whether or not
        // it was there.
        if (held) {
            windows_->NotifyModeData();
            ids.erase(held->window->id);
            pass.replaced.push_back(std::move(held));
        }
        workingSet = MakeFreshWorkingSet();
    }
    // Status 1 only when some request had a wrong type or no roads. Unrouted and unconvertible
    // requests still leave 0.
    return RESULT_STATUS(MODULE_SERVER, failed ? 1 : 0);
}
