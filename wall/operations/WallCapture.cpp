#include "wall/walls/Wall.h"

#include "model/vocabulary/WindowTypes.h"
#include "wall/operations/ModeWindowRoads.h"

#include <cstdint>
#include <mutex>
#include <shared_mutex>

namespace {

// Application and command-link windows go into a scene only when they show a source and lie inside the wall;
// a command-link window that runs a command never does.
bool IsCaptured(const INNER_ZOLT_WINDOW& window, int64_t wallWidth, int64_t wallHeight)
{
    if (window.type != WT_DAP && window.type != WT_DVP)
        return true;
    const WND_RECT& rect = window.wndrect;
    return window.styletext.empty() && !window.spathroad.empty() && !window.spathroad.front().src.oid.empty() &&
           rect.left >= 0 && rect.top >= 0 && int64_t{rect.left} + rect.width <= wallWidth &&
           int64_t{rect.top} + rect.height <= wallHeight;
}

} // namespace

void CWall::CaptureWindows(MODE_WINDOW_SET& windows)
{
    windows.window.clear();
    if (!wall_)
        return;
    std::shared_lock guard(windows_->Lock());
    const int64_t width = int64_t{wall_->unitwidth} * wall_->column;
    const int64_t height = int64_t{wall_->unitheight} * wall_->row;
    for (const WINDOW_PTR& window : windows_->Windows()) {
        if (IsCaptured(*window, width, height))
            AppendModeWindow(*window, windows.window);
    }
}
