/*
 * Holds the steps that working sets and window lists share: releasing and occupying routes,
 * wrapping a window in a close or reopen entry with a result, completing that result, and putting
 * a window back. A window's routes are touched only while it holds its channels and the finder is
 * initialised. Results are made here with status 0 and are completed later from the device results
 * gathered in the working set.
 */
#include "wall/windows/WindowListSteps.h"

namespace {

bool CanTouchRoutes(IWallPathFinder& finder, const INNER_ZOLT_WINDOW& window)
{
    // flagA is the holding mark that PutWindowBack sets. Both route steps do nothing without it.
    return window.flagA && finder.IsInitialised();
}

// A result of status 0x10001:0 under the window's id, with a copy of the window record.
std::unique_ptr<WND_OPRESULT_WINDOW_STATUSTREE> MakeEntryResult(const INNER_ZOLT_WINDOW& window)
{
    auto result = std::make_unique<WND_OPRESULT_WINDOW_STATUSTREE>();
    result->status = RESULT_STATUS(MODULE_SERVER, 0);
    result->handle = window.id;
    result->window = std::make_shared<ZOLT_BASE_WINDOW>(window);
    return result;
}

} // namespace

void ReleaseWindowRoutes(IWallPathFinder& finder, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    ReleaseWindowRoutes(finder, *workingSet.window, &workingSet.releaseRecord);
}

void ReleaseWindowRoutes(IWallPathFinder& finder, const INNER_ZOLT_WINDOW& window, SwitchPlan* record)
{
    if (!CanTouchRoutes(finder, window))
        return;
    finder.OccupyRoutes2(window.entries, nullptr, false);
    // Processor entries go first and the roads after. The roads pass true here, where
    // OccupyWindowRoutes passes false.
    finder.OccupyRoutes1(window.spathroad, record, true);
}

void OccupyWindowRoutes(IWallPathFinder& finder, INNER_ZOLT_WINDOW_SCOPED& workingSet)
{
    if (CanTouchRoutes(finder, *workingSet.window))
        finder.OccupyRoutes1(workingSet.window->spathroad, &workingSet.occupyRecord, false);
}

void MakeCloseEntry(WINDOW_PTR window, WORKING_SET_LIST& entries, bool replace)
{
    auto result = MakeEntryResult(*window);
    auto& entry = entries.emplace_back(std::make_unique<INNER_ZOLT_WINDOW_SCOPED>(std::move(result), std::move(window)));
    entry->replace = replace;
}

void MakeReopenEntry(WINDOW_PTR window, WORKING_SET_LIST& entries)
{
    auto result = MakeEntryResult(*window);
    entries.push_back(std::make_unique<NEW_ZOLT_WINDOW_SCOPED>(std::move(window), std::move(result)));
}

void AppendReopenEntries(OWNED_WINDOW_LIST& windows, WORKING_SET_LIST& entries)
{
    // Numbering restarts at 1 on each call; three windows get 1, 2 and 3.
    int number = 0;
    for (WINDOW_PTR& window : windows) {
        MakeReopenEntry(std::move(window), entries);
        entries.back()->statusTree->index = ++number;
    }
    // The emptied pointers are cleared, so no null entries remain in the list.
    windows.clear();
}

void CompleteWindowResult(INNER_ZOLT_WINDOW_SCOPED& workingSet, WND_STATUSTREE_LIST* results)
{
    if (!results)
        return;
    WND_OPRESULT_WINDOW_STATUSTREE& result = *workingSet.statusTree;
    for (const DEVICE_CMD_RESULT& device : workingSet.deviceResults) {
        result.statustree.push_back(device);
        // Any non-zero device code overwrites the status with 1, and zero codes leave it
        // unchanged. For example, codes 0 and 5 give status 1.
        if (device.status.code != 0)
            result.status = RESULT_STATUS(MODULE_SERVER, 1);
    }
    // After this the working set no longer holds its result.
    results->push_back(std::move(workingSet.statusTree));
}

void PutWindowBack(CWallWndMgr& windows, INNER_ZOLT_WINDOW_SCOPED& workingSet, bool holding)
{
    // The flag is set before the move, while the working set still holds the window.
    workingSet.window->flagA = holding;
    windows.Windows().push_back(std::move(workingSet.window));
    windows.NotifyModeData();
}

void ReleaseAndCloseEntries(IWallPathFinder& finder, WORKING_SET_LIST& entries, const WORKING_SET_STEP& first,
                            const WORKING_SET_STEP& second)
{
    for (const auto& entry : entries) {
        // Each entry's routes are released before its steps run.
        ReleaseWindowRoutes(finder, *entry);
        first(*entry);
        second(*entry);
    }
}

void AddWindowsInIdOrder(std::map<int, WINDOW_PTR>& windows, CWallWndMgr& list)
{
    // The map iterates in ascending id order, so ids {7, 2} are added as 2, then 7.
    for (auto& [id, window] : windows)
        list.AddWindow(std::move(window));
    windows.clear();
}
