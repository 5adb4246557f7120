/*
 * Keeps the list of windows open on one wall and tells the sibling platform about it after each
 * change. The constructor looks up the platform's send and state hooks by their export names.
 * Adding a window, taking one out by id or handle, and the destructor after emptying the list each
 * end with NotifyModeData. Searches return raw pointers that the list still owns, so a pointer is
 * only usable while the caller holds the lock and the window is still in the list.
 */
#include "wall/walls/WallWndMgr.h"

#include <dlfcn.h>

CWallWndMgr::CWallWndMgr()
    : sendHook_(reinterpret_cast<ZOLT2RYXSendDataFunc*>(dlsym(RTLD_DEFAULT, kZOLT2RYXSendDataExport))),
      stateHook_(reinterpret_cast<ZOLT2RYXIsNormalFunc*>(dlsym(RTLD_DEFAULT, kZOLT2RYXIsNormalExport)))
{
}

CWallWndMgr::~CWallWndMgr()
{
    windows_.clear();
    NotifyModeData();
}

void CWallWndMgr::CollectWindows(WINDOW_REF_LIST& windows, unsigned int kind)
{
    windows.clear();
    for (const WINDOW_PTR& window : windows_) {
        if (IsOfDesktopMode(*window, kind))
            windows.push_back(window.get());
    }
}

void CWallWndMgr::AddWindow(WINDOW_PTR window)
{
    windows_.push_back(std::move(window));
    NotifyModeData();
}

template <class Match>
WINDOW_PTR CWallWndMgr::TakeFirst(Match match)
{
    WINDOW_PTR taken;
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (match(**it)) {
            taken = std::move(*it);
            // The break is needed because erase invalidates it. The moved-from pointer is removed
            // along with its node.
            windows_.erase(it);
            break;
        }
    }
    NotifyModeData();
    return taken;
}

WINDOW_PTR CWallWndMgr::TakeWindowById(int id)
{
    return TakeFirst(wnd_id_equals{id});
}

WINDOW_PTR CWallWndMgr::TakeWindowByHandle(int devhandle)
{
    return TakeFirst(wnd_handle_equals{devhandle});
}

INNER_ZOLT_WINDOW* CWallWndMgr::FindWindowByHandle(int devhandle)
{
    for (const WINDOW_PTR& window : windows_) {
        if (wnd_handle_equals{devhandle}(*window))
            return window.get();
    }
    return nullptr;
}

bool CWallWndMgr::find_wnd_by_id::operator()(INNER_ZOLT_WINDOW& window)
{
    // left_ starts at the number of ids. For example, with ids {3, 5} it reaches 0 once windows 3
    // and 5 have been appended, and the false return stops the caller's scan there.
    if (left_ != 0 && ids_.count(window.id)) {
        found_.push_back(&window);
        --left_;
    }
    return left_ != 0;
}

void CWallWndMgr::FindWindowsByIds(const std::set<int>& ids, WINDOW_REF_LIST& windows)
{
    find_wnd_by_id visit(ids, windows);
    for (const WINDOW_PTR& window : windows_) {
        if (!visit(*window))
            break;
    }
}

void CWallWndMgr::TakeWindowsNoLongerMissing(const std::string& key, OWNED_WINDOW_LIST& windows)
{
    for (auto it = windows_.begin(); it != windows_.end();) {
        INNER_ZOLT_WINDOW& window = **it;
        bool noLongerMissing = false;
        {
            std::lock_guard guard(window.lock);
            // erase returns 1 only when the key was present, so a window that never had the key
            // stays in the list even if its names are empty.
            noLongerMissing = window.names.erase(key) != 0 && window.names.empty();
        }
        if (noLongerMissing) {
            windows.push_back(std::move(*it));
            // erase returns the next node, so the loop moves on without incrementing.
            it = windows_.erase(it);
        } else {
            ++it;
        }
    }
}
