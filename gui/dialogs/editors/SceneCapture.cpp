/*
 * Takes a snapshot of a wall's windows for a new scene. CaptureWallWindows copies each window
 * while the wall's window list is locked. It then filters the copies with KeptInScene and turns
 * each kept one into a scene window by assigning its base-window part.
 */
#include "gui/dialogs/editors/SceneCapture.h"

#include "gui/shell/seams/GuiSeams.h"
#include "model/vocabulary/WindowTypes.h"

#include <cstdint>
#include <vector>

namespace {

bool KeptInScene(const ZOLT_WINDOW& window, int wallWidth, int wallHeight)
{
    if (window.type != WT_DAP && window.type != WT_DVP)
        return true;
    const WND_RECT& rect = window.wndrect;
    // Edges are summed in 64 bits so a large left plus width cannot wrap. For example, left 3000
    // with width 1000 on a wall 3840 wide ends at 4000, so the window is dropped.
    return window.styletext.empty() && !window.spathroad.empty() && !window.spathroad.front().src.oid.empty()
        && rect.left >= 0 && rect.top >= 0 && int64_t{rect.left} + rect.width <= wallWidth
        && int64_t{rect.top} + rect.height <= wallHeight;
}

} // namespace

std::list<MODE_WINDOW> CaptureWallWindows(const std::string& wallId, int wallWidth, int wallHeight)
{
    // Copied while the wall's window list is locked, filtered after it is released.
    std::vector<ZOLT_WINDOW> copies;
    WallOperations().LockWindows(wallId, [&copies](const WINDOW_REF_LIST& windows) {
        for (const INNER_ZOLT_WINDOW* window : windows)
            copies.push_back(*window);
    });
    std::list<MODE_WINDOW> kept;
    for (const ZOLT_WINDOW& window : copies) {
        if (!KeptInScene(window, wallWidth, wallHeight))
            continue;
        MODE_WINDOW& scene = kept.emplace_back();
        static_cast<ZOLT_BASE_WINDOW&>(scene) = window;
    }
    return kept;
}
