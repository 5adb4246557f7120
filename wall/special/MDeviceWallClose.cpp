/*
 * Closes managed-device windows and keeps their display-device keys in step with processor events.
 * A close takes entries already extracted from the list. Their routes, paths and controllers are
 * released under the finder's lock inside one processor batch, and a close message is posted for
 * each. An event adds a device key to matching windows under a shared list lock. Removing a device
 * extracts the windows it no longer blocks under the exclusive lock, closes each one, then applies
 * it again through ApplyWindows.
 */
#include "wall/special/MDeviceWall.h"

#include "devices/processors/ProSdkMsg.h"
#include "wall/stages/DeviceBatches.h"
#include "wall/stages/WindowPathSteps.h"
#include "wall/walls/DisplayDeviceKeys.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"

#include <cstdint>
#include <mutex>
#include <shared_mutex>

void CMDeviceWall::CloseWindows(WORKING_SET_LIST& entries)
{
    // CloseWindows drops the entries after closing them. ReopenWindows calls CloseEntries directly
    // because it keeps them.
    CloseEntries(entries);
    entries.clear();
}

void CMDeviceWall::CloseEntries(WORKING_SET_LIST& entries)
{
    if (entries.empty())
        return;
    const WALL_NEIGHBOURS& neighbours = multiWall_.Neighbours();
    VMSG_LIST messages;
    {
        CProcessorBatch batch(*neighbours.processors);
        // The finder's lock is taken inside the batch and released before the messages are posted,
        // so broadcasting runs with no lock held.
        std::lock_guard finderGuard(*neighbours.finder);
        for (const auto& entry : entries) {
            ReleaseWindowRoutes(*neighbours.finder, *entry);
            ReleaseWindowPaths(multiWall_, *entry, wallKey_, true);
            ReleaseControllers(*neighbours.controllers, entry->secondControllerReleases, *entry);
            QueueCloseWindowMsg(*entry, wallKey_, messages);
        }
    }
    neighbours.broadcaster->PostMessages(messages);
}

void CMDeviceWall::CloseWindowsOfDevices(const std::set<std::string>& oids)
{
    WORKING_SET_LIST entries;
    // Nothing is closed when no window was extracted.
    if (windows_->ExtractWindowsOfDevices(oids, entries))
        CloseWindows(entries);
}

void CMDeviceWall::OnResourcesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    WORKING_SET_LIST entries;
    if (windows_->ExtractWindowsOfResources(resources, entries))
        CloseWindows(entries);
}

void CMDeviceWall::AddEventDevice(const std::string& processor, CProSdkMsg& event)
{
    // Only a CProEventMsg carries a kind and a device; any other message is ignored.
    const auto* reported = dynamic_cast<const CProEventMsg*>(&event);
    // A kind beyond a channel group's byte names no channel of any window.
    if (!reported || reported->kind > 0xFF)
        return;
    std::shared_lock listGuard(windows_->Lock());
    AddKeyForSourceChannel(windows_->Windows(), processor, static_cast<uint8_t>(reported->kind),
                           reported->DeviceText());
}

void CMDeviceWall::AddKeyForSignal(const std::string& processor)
{
    std::shared_lock listGuard(windows_->Lock());
    ::AddKeyForSignal(windows_->Windows(), processor);
}

void CMDeviceWall::RemoveEventDevice(CProEventMsg& event)
{
    ReopenWindowsNoLongerMissing(event.DeviceText());
}

void CMDeviceWall::RemoveDevice(const std::string& device)
{
    ReopenWindowsNoLongerMissing(device);
}

void CMDeviceWall::ReopenWindowsNoLongerMissing(const std::string& device)
{
    OWNED_WINDOW_LIST windows;
    {
        // The exclusive lock covers only the extraction. It is released before ReopenWindows,
        // which takes the finder's lock and then the list's, keeping the lock order.
        std::unique_lock listGuard(windows_->Lock());
        windows_->TakeWindowsNoLongerMissing(device, windows);
    }
    if (!windows.empty())
        ReopenWindows(windows);
}

void CMDeviceWall::ReopenWindows(OWNED_WINDOW_LIST& windows)
{
    // Each entry is closed on its own and kept, so that it can be applied again.
    WORKING_SET_LIST entries;
    for (WINDOW_PTR& window : windows) {
        WORKING_SET_LIST one;
        MakeReopenEntry(std::move(window), one);
        CloseEntries(one);
        entries.splice(entries.end(), one);
    }
    windows.clear();

    IWallPathFinder& finder = *multiWall_.Neighbours().finder;
    // Finder first, then the list, matching the wall's lock order. Both stay held through
    // ApplyWindows.
    std::lock_guard finderGuard(finder);
    std::unique_lock listGuard(windows_->Lock());
    for (const auto& entry : entries) {
        // The close's statuses and device results are cleared, so the reapply reports fresh ones.
        entry->statusTree->statustree.clear();
        entry->deviceResults.clear();
        // Applied from scratch: what the close released may be released again should the window fail.
        ResetReleaseMaps(*entry);
        entry->releasedControllers = false;
        // CloseEntries released the routes, so they are occupied again before the apply.
        OccupyWindowRoutes(finder, *entry);
    }
    PASS pass;
    pass.created = std::move(entries);
    WND_STATUSTREE_LIST results;
    WND_STATUSTREE_LIST closedResults;
    // Both result lists are local and dropped. With only created entries, nothing is replaced or
    // removed.
    ApplyWindows(nullptr, pass, results, closedResults);
}
