/*
 * Read-only searches over a wall's window list. They select by desktop mode, window type, overlap
 * with rectangles, client, device use and the scene's audio and video close switches, and one
 * checks a single window against an endpoint. A window uses a device when one of its roads starts
 * or ends on it, or has a hop on it whose output signal type is not filtered out. The member
 * searches expect the caller to hold the list lock. ListLeavesDeviceFree instead tries the shared
 * lock itself and gives up rather than waiting.
 */
#include "wall/walls/WallWndMgr.h"

#include "spath/graph/SignalTypes.h"
#include "wall/walls/RectOverlap.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

bool IsOfDesktopMode(const INNER_ZOLT_WINDOW& window, unsigned int kind)
{
    return kind == ALL_DESKTOP_MODES || window.WallDesktopmode == kind;
}

namespace {

// A hop counts unless a non-empty set names its output signal type.
bool RoadUsesDevice(const SPATH_ROAD& road, const std::string& device, const std::set<int>* signalTypes)
{
    if (road.dest.oid == device || road.src.oid == device)
        return true;
    return std::any_of(road.routing.begin(), road.routing.end(), [&](const SPATH_ROUTING& hop) {
        // For example, with signalTypes {3}, a hop on the device whose output type is 3 is
        // ignored, while one whose output type is 5 counts.
        return hop.oid == device && (!signalTypes || !signalTypes->count(hop.outportoutput));
    });
}

bool WindowUsesDevice(const INNER_ZOLT_WINDOW& window, const std::string& device, const std::set<int>* signalTypes)
{
    return std::any_of(window.spathroad.begin(), window.spathroad.end(),
                       [&](const SPATH_ROAD& road) { return RoadUsesDevice(road, device, signalTypes); });
}

} // namespace

void CWallWndMgr::OrderWindowsByClient(const std::string& client, WINDOW_REF_LIST& windows,
                                       const std::set<int>* excluded)
{
    for (const WINDOW_PTR& window : windows_) {
        if (excluded && excluded->count(window->id))
            continue;
        // push_front reverses the other clients' windows. Other windows A then B plus the client's
        // own C give B, A, C.
        if (window->idtext == client)
            windows.push_back(window.get());
        else
            windows.push_front(window.get());
    }
}

INNER_ZOLT_WINDOW* CWallWndMgr::FindWindowByDevice(const std::string& device, const std::set<int>* signalTypes)
{
    // An empty set behaves like null: every hop counts.
    const std::set<int>* filter = signalTypes && !signalTypes->empty() ? signalTypes : nullptr;
    for (const WINDOW_PTR& window : windows_) {
        // A window is skipped only when its width and height are both 0; one nonzero side is
        // enough.
        if ((window->wndrect.width != 0 || window->wndrect.height != 0) && WindowUsesDevice(*window, device, filter))
            return window.get();
    }
    return nullptr;
}

INNER_ZOLT_WINDOW* CWallWndMgr::FindWindowUsingDevice(const std::string& device)
{
    for (const WINDOW_PTR& window : windows_) {
        if (WindowUsesDevice(*window, device, nullptr))
            return window.get();
    }
    return nullptr;
}

void CWallWndMgr::CollectIdsOfTypes(unsigned int kind, const std::set<int>& types, std::set<int>& ids)
{
    for (const WINDOW_PTR& window : windows_) {
        if (IsOfDesktopMode(*window, kind) && types.count(window->type))
            ids.insert(window->id);
    }
}

void CWallWndMgr::CollectIdsOverlapping(const std::list<WND_RECT>& rects, unsigned int kind, std::set<int>& ids)
{
    for (const WINDOW_PTR& window : windows_) {
        if (IsOfDesktopMode(*window, kind) &&
            std::any_of(rects.begin(), rects.end(), [&](const WND_RECT& rect) { return RectsOverlap(window->wndrect, rect); }))
            ids.insert(window->id);
    }
}

void CWallWndMgr::CollectIdsForModeClose(const std::set<int>& audioClose, const std::set<int>& videoClose,
                                         std::set<int>& ids)
{
    // A std::set is sorted, so begin is its smallest value. For example, {-1, 7} turns the switch
    // on, while {-2, -1} and an empty set leave it off.
    const bool audio = !audioClose.empty() && *audioClose.begin() == -1;
    const bool video = !videoClose.empty() && *videoClose.begin() == -1;
    // With both switches off, no window is examined and ids is left unchanged.
    if (!audio && !video)
        return;
    for (const WINDOW_PTR& window : windows_) {
        // A window without roads matches neither switch.
        if (window->spathroad.empty())
            continue;
        // Only the last road's destination channel output decides whether a window is audio.
        const bool isAudio = window->spathroad.back().dest.channeloutput == ST_AUDIO;
        if (isAudio ? audio : video)
            ids.insert(window->id);
    }
}

bool HasRoadToEndpoint(const INNER_ZOLT_WINDOW& window, const SPATH_ENDPOINT& endpoint)
{
    return std::any_of(window.spathroad.begin(), window.spathroad.end(), [&](const SPATH_ROAD& road) {
        // An endpoint channel of -1 matches a road ending on any channel of that identifier.
        return road.dest.oid == endpoint.oid && (endpoint.channel == -1 || endpoint.channel == road.dest.channel);
    });
}

bool ListLeavesDeviceFree(CWallWndMgr& windows, const std::string& oid, const std::set<int>* signalTypes)
{
    // try_to_lock never blocks. If a writer holds the lock, owns_lock is false and the list counts
    // as using the device.
    std::shared_lock guard(windows.Lock(), std::try_to_lock);
    return guard.owns_lock() && windows.FindWindowByDevice(oid, signalTypes) == nullptr;
}
