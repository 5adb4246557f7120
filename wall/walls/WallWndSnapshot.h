#pragma once

#include "wall/walls/WallWndMgr.h"

#include <shared_mutex>
#include <string>

// Every window of one wall, for the administration view: the wall's window list stays locked shared while the
// snapshot lives, so window operations wait until the view lets it go.
class CWallWndSnapshot {
public:
    CWallWndSnapshot(const std::string& wallId, CWallWndMgr& list);
    CWallWndSnapshot(const CWallWndSnapshot&) = delete;
    CWallWndSnapshot& operator=(const CWallWndSnapshot&) = delete;

    const std::string& WallId() const { return wallId_; }
    const WINDOW_REF_LIST& Windows() const { return windows_; }

private:
    std::string wallId_;
    // Declared before the lock: the lock goes first, then the list.
    WINDOW_REF_LIST windows_;
    unsigned int kind_ = ALL_DESKTOP_MODES;
    std::shared_lock<std::shared_mutex> lock_;
};
