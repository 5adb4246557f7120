/*
 * Orders and partitions the working sets of a staged application. They are sorted by an unsigned
 * view of the order key. They are split by IsWindowResultOk, which may rewrite a failed result's
 * status on the way. CloseOnDevicesOnce skips the device close when results already exist.
 */
#include "wall/windows/WorkingSetLists.h"

#include "wall/windows/WindowResults.h"

namespace {

uint32_t OrderKey(const INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    // The cast makes negative keys sort after all positive ones: -1 becomes 4294967295.
    return static_cast<uint32_t>(workingSet.orderKey);
}

template <class Succeeded>
void Split(WORKING_SET_LIST& workingSets, Succeeded addSucceeded, WORKING_SET_LIST& failed)
{
    for (auto& workingSet : workingSets) {
        if (IsWindowResultOk(*workingSet->statusTree))
            addSucceeded(std::move(workingSet));
        else
            failed.push_back(std::move(workingSet));
    }
    // The moved-from entries are now null, so the list is cleared rather than left holding them.
    workingSets.clear();
}

} // namespace

void SortByOrderKey(WORKING_SET_LIST& workingSets)
{
    // std::list::sort is stable, so equal keys keep their order.
    workingSets.sort([](const auto& a, const auto& b) { return OrderKey(*a) < OrderKey(*b); });
}

void SplitBySuccess(WORKING_SET_LIST& workingSets, WORKING_SET_LIST& succeeded, WORKING_SET_LIST& failed)
{
    Split(workingSets, [&](auto workingSet) { succeeded.push_back(std::move(workingSet)); }, failed);
}

void SplitBySuccess(WORKING_SET_LIST& workingSets, WORKING_SETS_BY_ORDER& succeeded, WORKING_SET_LIST& failed)
{
    Split(
        workingSets,
        [&](auto workingSet) {
            // The key is read before the working set is moved into the map.
            const uint32_t key = OrderKey(*workingSet);
            succeeded.emplace(key, std::move(workingSet));
        },
        failed);
}

void CloseOnDevicesOnce(INNER_ZOLT_WINDOW_SCOPED& workingSet,
                        const std::function<void(INNER_ZOLT_WINDOW_SCOPED&)>& closeOnDevices)
{
    // An empty device-result list is taken to mean the window was not yet closed on its devices.
    if (workingSet.statusTree->statustree.empty())
        closeOnDevices(workingSet);
}
