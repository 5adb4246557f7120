/*
 * Builds the working sets and cleans their switch maps. The base constructor wires the occupy and
 * release plans to pointers at the set's own member maps, which is why copying is deleted: a copy
 * would keep pointing into the original. The derived constructors only pass their arguments
 * through, except that a move set takes the requested rectangle. The Cancel helpers reconcile a
 * switch map with its release map after a move.
 */
#include "wall/windows/WindowScoped.h"

#include <utility>

INNER_ZOLT_WINDOW_SCOPED::INNER_ZOLT_WINDOW_SCOPED(std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> statusTree,
                                                   WINDOW_PTR window)
    : window(std::move(window)),
      statusTree(std::move(statusTree)),
      occupyRecord{&controllerSwitches, &processorSwitches,        &auxiliarySwitches,
                   &innerSwitches,      &loopSwitches,             &quarterPictureSwitches,
                   &secondControllerSwitches, &signalChannels},
      releaseRecord{&controllerReleases, &processorReleases,        &auxiliaryReleases,
                    &innerReleases,      &loopReleases,             &quarterPictureReleases,
                    &secondControllerReleases, &signalChannelReleases}
{
}

NEW_ZOLT_WINDOW_SCOPED::NEW_ZOLT_WINDOW_SCOPED(WINDOW_PTR window,
                                               std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> statusTree)
    : INNER_ZOLT_WINDOW_SCOPED(std::move(statusTree), std::move(window))
{
}

MOVE_ZOLT_WINDOW_SCOPED::MOVE_ZOLT_WINDOW_SCOPED(std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> statusTree,
                                                 WINDOW_PTR window, const ZOLT_WINDOW* requestWindow)
    : NEW_ZOLT_WINDOW_SCOPED(std::move(window), std::move(statusTree)), requestWindow(requestWindow),
      newRect(requestWindow ? requestWindow->wndrect : WND_RECT{})
{
}

void ResetOccupyMaps(INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    for (SPATH_SWITCH_MAP* map : {&workingSet.controllerSwitches, &workingSet.innerSwitches, &workingSet.loopSwitches,
                                  &workingSet.processorSwitches, &workingSet.auxiliarySwitches})
        map->clear();
}

void ResetReleaseMaps(INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    for (SPATH_SWITCH_MAP* map : {&workingSet.controllerReleases, &workingSet.innerReleases, &workingSet.loopReleases,
                                  &workingSet.processorReleases, &workingSet.auxiliaryReleases})
        map->clear();
}

namespace {

// Removes the members common to both sets from both.
template <class Set>
void CancelCommonMembers(Set& a, Set& b)
{
    for (auto member = a.begin(); member != a.end();) {
        // b.erase reports whether the member was there, so each common member leaves both sets in
        // one pass. For a {1,2,3} and b {2,4}, the result is a {1,3} and b {4}.
        if (b.erase(*member))
            member = a.erase(member);
        else
            ++member;
    }
}

// For each key in both maps, cancels what its two values share; keys whose value became empty go from each map.
template <class Map, class CancelValues>
void CancelCommonEntries(Map& a, Map& b, CancelValues cancel)
{
    for (auto entry = a.begin(); entry != a.end();) {
        const auto other = b.find(entry->first);
        if (other == b.end()) {
            ++entry;
            continue;
        }
        cancel(entry->second, other->second);
        // Empty values are dropped only after the cancel, and b's entry goes before a's iterator
        // advances.
        if (other->second.empty())
            b.erase(other);
        entry = entry->second.empty() ? a.erase(entry) : std::next(entry);
    }
}

} // namespace

void CancelCommonChannels(const std::shared_ptr<SPATH_ACCEPTED_MAP>& a, const std::shared_ptr<SPATH_ACCEPTED_MAP>& b)
{
    if (!a || !b)
        return;
    // A channel map is one level deep: processor to a set of channels.
    CancelCommonEntries(*a, *b, [](auto& left, auto& right) { CancelCommonMembers(left, right); });
}

void CancelCommonSwitches(SPATH_SWITCH_MAP& a, SPATH_SWITCH_MAP& b)
{
    CancelCommonEntries(a, b, [](auto& left, auto& right) {
        // A switch map is two levels deep before the sets: device, then key, then members. An
        // emptied inner key is removed, and then an emptied device is removed.
        CancelCommonEntries(left, right, [](auto& inner, auto& otherInner) { CancelCommonMembers(inner, otherInner); });
    });
}
