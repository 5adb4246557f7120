/*
 * Reopens windows taken out of the wall's list. In one processor batch each window is first closed
 * as failed and then opened on its processors, with one delay counter shared across the opens. The
 * windows are then split by their status trees: failed ones are released under the finder lock,
 * closed and queued as closed, and opened ones get their hidden state and are shown. The opened
 * windows return to the list under its lock, and the queued messages are posted last.
 */
#include "wall/events/ProcessorEvents.h"

#include "wall/stages/DeviceBatches.h"
#include "wall/stages/ProcessorWindowSteps.h"
#include "wall/stages/WindowImageSteps.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WindowResults.h"

#include <mutex>

void ReopenEventWindows(OWNED_WINDOW_LIST& windows, CWall& wall)
{
    if (windows.empty())
        return;
    WORKING_SET_LIST entries;
    AppendReopenEntries(windows, entries);
    // The caller's list is emptied once its windows are in the entries.
    windows.clear();
    IWallProcessorMgr& processors = *wall.Neighbours().processors;
    processors.BeginBatch();
    for (const auto& entry : entries)
        wall.CloseFailedWindow(*entry);
    // delay is passed by reference to every open, so each open sees what the earlier ones left in
    // it.
    int32_t delay = 0;
    for (const auto& entry : entries)
        wall.OpenProcessorWindow(delay, *entry);
    processors.EndBatch(false);

    WORKING_SET_LIST opened;
    WORKING_SET_LIST failed;
    for (auto& entry : entries)
        (IsWindowResultOk(*entry->statusTree) ? opened : failed).push_back(std::move(entry));

    const std::string wallKey = wall.Key();
    VMSG_LIST messages;
    {
        CProcessorBatch batch(processors);
        IWallPathFinder& finder = *wall.Neighbours().finder;
        {
            std::lock_guard finderGuard(finder);
            for (const auto& entry : failed) {
                ReleaseWindowRoutes(finder, *entry);
                wall.CloseFailedWindow(*entry);
                QueueCloseWindowMsg(*entry, wallKey, messages);
            }
        }
        PROCESSOR_COUNT_MAP counts;
        // One count map is shared across all opened windows.
        for (const auto& entry : opened)
            ApplyProcessorWindowHidden(wall.Owner(), *entry, counts);
        for (const auto& entry : opened)
            ShowWallWindow(wall.Owner(), *entry, wallKey, true, true);
    }
    // The list lock is taken only after the batch has ended and the finder's lock is released.
    std::unique_lock listGuard(wall.Windows().Lock());
    for (const auto& entry : opened)
        wall.Windows().AddWindow(std::move(entry->window));
    wall.Neighbours().broadcaster->PostMessages(messages);
}
