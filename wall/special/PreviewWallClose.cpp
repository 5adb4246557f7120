/*
 * Closes preview windows that have been taken out of the window list: by device, by deleted
 * resource, or because a modified device no longer offers the channel a window ends on.
 * CloseWindows works in two processor batches. The first decrements each window's counter and
 * closes on the processors only a window whose count reaches zero with flagB set. The second
 * releases the routes and paths of the closed windows and puts failed ones back in the list. The
 * close messages are posted once both batches have ended.
 */
#include "wall/special/PreviewWall.h"

#include "model/helpers/TypedName.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "wall/stages/DeviceBatches.h"
#include "wall/stages/WindowPathSteps.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/WallTexts.h"
#include "wall/windows/WindowClose.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WorkingSetLists.h"

#include <algorithm>
#include <mutex>
#include <utility>

void CPreviewWall::CloseWindows(WORKING_SET_LIST& entries)
{
    if (entries.empty())
        return;
    const WALL_NEIGHBOURS& neighbours = multiWall_.Neighbours();
    const std::string wallKey(kPreviewWallId);
    {
        CProcessorBatch batch(*neighbours.processors);
        for (const auto& entry : entries) {
            // The post-decrement compares the old value: a counter of 1 drops to 0 and the window
            // is closed, while a higher count only loses one holder.
            if ((*entry->window->counter)-- == 1 && entry->window->flagB)
                CloseWindowOnProcessors(multiWall_, *entry, {});
        }
    }
    WORKING_SET_LIST closed;
    WORKING_SET_LIST failed;
    SplitBySuccess(entries, closed, failed);
    VMSG_LIST messages;
    {
        CProcessorBatch batch(*neighbours.processors);
        {
            // The finder lock covers only the route release.
            std::lock_guard finderGuard(*neighbours.finder);
            for (const auto& entry : closed)
                ReleaseWindowRoutes(*neighbours.finder, *entry);
        }
        for (const auto& entry : closed) {
            ReleaseWindowPaths(multiWall_, *entry, wallKey, true);
            QueueCloseWindowMsg(*entry, wallKey, messages);
            // The preview is stopped only when the counter has reached zero.
            if (*entry->window->counter == 0)
                StopPreview(*entry->window);
        }
        if (!failed.empty()) {
            std::unique_lock listGuard(windows_->Lock());
            for (const auto& entry : failed) {
                // A failed close restores the count taken in the first batch before the window
                // goes back into the list under its exclusive lock.
                ++*entry->window->counter;
                PutWindowBack(*windows_, *entry, true);
            }
        }
    }
    neighbours.broadcaster->PostMessages(messages);
}

void CPreviewWall::CloseWindowsOfDevices(const std::set<std::string>& oids)
{
    WORKING_SET_LIST entries;
    if (windows_->ExtractWindowsOfDevices(oids, entries))
        CloseWindows(entries);
}

void CPreviewWall::OnResourcesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    WORKING_SET_LIST entries;
    if (windows_->ExtractWindowsOfResources(resources, entries))
        CloseWindows(entries);
}

namespace {

using CHANNEL_ENTRY = std::pair<std::string, int>;

// A window ending on one of the devices through a processor display that is not among the devices' channel
// entries: (the display hop's oid after "|", bits 8 to 23 of its code).
bool EndsOnMissingChannel(const INNER_ZOLT_WINDOW& window, const std::set<std::string>& devices,
                          const std::set<CHANNEL_ENTRY>& entries)
{
    return std::any_of(window.spathroad.begin(), window.spathroad.end(), [&](const SPATH_ROAD& road) {
        // Only roads that end on a modified device through a processor display hop qualify.
        // Example: inport 0x012A05 gives channel 0x012A, which is 298.
        if (!devices.count(road.dest.oid) || road.routing.empty() || road.routing.back().type != RT_BHPROCDISPLAY)
            return false;
        const SPATH_ROUTING& display = road.routing.back();
        return !entries.count({std::string(SplitTypedName(display.oid)), (display.inport >> 8) & 0xFFFF});
    });
}

} // namespace

void CPreviewWall::OnPreviewDevicesModified(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    std::set<std::string> devices;
    // Channels are pooled over all modified devices, so a window is kept when any of them offers
    // its channel.
    std::set<CHANNEL_ENTRY> entries;
    for (const ZOLT_RESOURCE_PTR& resource : resources) {
        const auto device = std::dynamic_pointer_cast<MDEVICE_RESOURCE>(resource);
        // Resources that are not devices are skipped.
        if (!device)
            continue;
        devices.insert(device->oid);
        for (const SPATH_INPUT_DYNAMIC& channel : device->inport) {
            for (const SPATH_HEADWATER& headwater : channel.headwater)
                entries.emplace(SplitTypedName(headwater.oid), headwater.channel);
        }
    }
    WORKING_SET_LIST closing;
    {
        std::unique_lock listGuard(windows_->Lock());
        OWNED_WINDOW_LIST& list = windows_->Windows();
        for (auto window = list.begin(); window != list.end();) {
            if (EndsOnMissingChannel(**window, devices, entries)) {
                MakeCloseEntry(std::move(*window), closing, false);
                window = list.erase(window);
            } else {
                ++window;
            }
        }
        // Mode data is announced even when no window was removed.
        windows_->NotifyModeData();
    }
    // CloseWindows takes the list lock itself to put failed windows back, so it runs after the
    // guard is released.
    CloseWindows(closing);
}
