/*
 * Takes windows out of the wall manager's list, either by id with a style mask that refuses some,
 * or by the devices their roads use. Each taken window becomes a close entry. ExtractWindowsUsing
 * serves both the resource variant and the device-oid variant through an accessor that yields the
 * oid.
 */
#include "wall/walls/WallWndMgr.h"

#include "wall/walls/UntypedId.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowResults.h"

#include <algorithm>
#include <mutex>

bool CWallWndMgr::TakeWindowsByIds(std::set<int>& ids, int styleMask, OWNED_WINDOW_LIST& taken,
                                   WND_STATUSTREE_LIST& results)
{
    bool refused = false;
    for (auto it = windows_.begin(); it != windows_.end() && !ids.empty();) {
        INNER_ZOLT_WINDOW& window = **it;
        // A found id leaves the set, so the ids left afterwards had no window. The loop stops
        // early once the set is empty.
        if (!ids.erase(window.id)) {
            ++it;
        } else if (window.style & styleMask) {
            refused = true;
            AppendWindowResult(window, RESULT_STATUS(MODULE_SERVER, 0x3000), results);
            results.back()->window = std::make_shared<ZOLT_BASE_WINDOW>(window);
            ++it;
        } else {
            taken.push_back(std::move(*it));
            it = windows_.erase(it);
        }
    }
    NotifyModeData();
    return refused;
}

namespace {

bool RoadUsesOid(const SPATH_ROAD& road, const std::string& oid)
{
    // Only the destination and the hops are checked, not the source end.
    return MatchUntypedId(oid, road.dest.oid) ||
           std::any_of(road.routing.begin(), road.routing.end(),
                       [&](const SPATH_ROUTING& hop) { return MatchUntypedId(oid, hop.oid); });
}

} // namespace

template <class Oids, class OidOf>
bool CWallWndMgr::ExtractWindowsUsing(const Oids& oids, OidOf oidOf, WORKING_SET_LIST& entries)
{
    // The lock is held exclusively across every oid.
    std::unique_lock guard(lock_);
    for (const auto& item : oids) {
        const std::string& oid = oidOf(item);
        for (auto it = windows_.begin(); it != windows_.end();) {
            const std::list<SPATH_ROAD>& roads = (*it)->spathroad;
            if (std::any_of(roads.begin(), roads.end(), [&](const SPATH_ROAD& road) { return RoadUsesOid(road, oid); })) {
                MakeCloseEntry(std::move(*it), entries, false);
                it = windows_.erase(it);
            } else {
                ++it;
            }
        }
        // This runs once per oid, even when nothing moved.
        NotifyModeData();
    }
    // Entries passed in before the call also make this true.
    return !entries.empty();
}

bool CWallWndMgr::ExtractWindowsOfResources(const std::list<ZOLT_RESOURCE_PTR>& resources, WORKING_SET_LIST& entries)
{
    return ExtractWindowsUsing(resources, [](const ZOLT_RESOURCE_PTR& resource) -> const std::string& {
        return resource->oid;
    }, entries);
}

bool CWallWndMgr::ExtractWindowsOfDevices(const std::set<std::string>& oids, WORKING_SET_LIST& entries)
{
    return ExtractWindowsUsing(oids, [](const std::string& oid) -> const std::string& { return oid; }, entries);
}
