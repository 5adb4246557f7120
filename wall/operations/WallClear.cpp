/*
 * Clears every cube and processor window from a wall. Processors exclusive to this wall and the
 * cube SDK get close-all commands. Then each window of the cleared types is taken out of the list
 * and finished as closed, together with a clear message naming those types.
 */
#include "wall/walls/Wall.h"

#include "model/vocabulary/WindowTypes.h"
#include "wall/stages/DeviceBatches.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/WallWindowList.h"
#include "wall/windows/WindowClose.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"

#include <mutex>

RESULT_STATUS CWall::ClearWindows(WND_STATUSTREE_LIST& results)
{
    {
        CProcessorBatch batch(*neighbours_.processors);
        for (const WALL_PROC_AREA& processor : wall_->pro) {
            // Only processors that IsDeviceExclusiveToWall accepts for this wall get the close-all
            // command.
            if (!IsDeviceExclusiveToWall(owner_, processor.oid, Key(), false))
                continue;
            DEVICE_CMD_RESULT result;
            neighbours_.processors->CloseAllWindows(processor.oid, result);
        }
    }
    // No cube command is sent while debugging offline.
    if (!IsOfflineDebug()) {
        DEVICE_CMD_RESULT result;
        neighbours_.cubeSdk->CloseAllLspWnd(Key(), result);
    }
    // These five types are both the clear message's content and the filter for the extracted
    // windows.
    static const std::set<int> clearedTypes{WT_LSP, WT_DSP, WT_DNP, WT_DAP, WT_DVP};
    VMSG_LIST messages;
    messages.push_back(MakeClearWindowMsg(Key(), clearedTypes));
    // The list is held while windows leave it and failed ones come back, so no snapshot sees it half done.
    std::unique_lock listGuard(windows_->Lock());
    WORKING_SET_LIST entries;
    ExtractWallWindowsByType(*this, clearedTypes,
                             [&entries](WINDOW_PTR window) { MakeCloseEntry(std::move(window), entries, false); });
    return FinishCloseWindows(*this, entries, &results, messages, false);
}
