/*
 * Extracts windows chosen by id, group, scene, desktop mode, or all of them, through one loop in
 * ExtractSelected. The selector picks a window, MaskRefusalOf decides whether the style mask keeps
 * it, taken windows become close entries, and refused ones stay and get a result holding a copy.
 * No lock is taken here, and the list pushes once at the end.
 */
#include "wall/walls/WallWndMgr.h"

#include "wall/windows/WindowCopies.h"
#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowResults.h"

namespace {

// Why the mask keeps the window in the list; code 0 when it may go.
RESULT_STATUS MaskRefusalOf(const INNER_ZOLT_WINDOW& window, int styleMask)
{
    // Locked is checked first, so a window that is both locked and hidden reports 0x3000.
    if ((styleMask & WINDOW_STYLE_LOCKED) && (window.style & WINDOW_STYLE_LOCKED))
        return RESULT_STATUS(MODULE_SERVER, 0x3000);
    // A window whose style is WINDOW_STYLE_NOT_SET counts as shown, so the SHOWN mask never
    // refuses it.
    const bool hidden = window.style != WINDOW_STYLE_NOT_SET && !(window.style & WINDOW_STYLE_SHOWN);
    if ((styleMask & WINDOW_STYLE_SHOWN) && hidden)
        return RESULT_STATUS(MODULE_SERVER, 0x3013);
    return RESULT_STATUS(MODULE_SERVER, 0);
}

} // namespace

template <class Select>
void CWallWndMgr::ExtractSelected(Select select, int styleMask, WORKING_SET_LIST& entries,
                                  WND_STATUSTREE_LIST& results)
{
    for (auto it = windows_.begin(); it != windows_.end();) {
        const INNER_ZOLT_WINDOW& window = **it;
        if (!select(window)) {
            ++it;
            continue;
        }
        const RESULT_STATUS refusal = MaskRefusalOf(window, styleMask);
        if (refusal.code == 0) {
            MakeCloseEntry(std::move(*it), entries, false);
            it = windows_.erase(it);
            continue;
        }
        AppendWindowResult(window, refusal, results);
        auto copy = std::make_shared<ZOLT_BASE_WINDOW>();
        // The copy goes through CopyBaseWindow, so its roads appear as results show them.
        CopyBaseWindow(window, *copy);
        results.back()->window = std::move(copy);
        ++it;
    }
    NotifyModeData();
}

void CWallWndMgr::ExtractWindowsById(std::set<int>& ids, int styleMask, WORKING_SET_LIST& entries,
                                     WND_STATUSTREE_LIST& results)
{
    // The selector erases each id it finds, whether that window is taken or refused, so the ids
    // left had no window.
    ExtractSelected([&ids](const INNER_ZOLT_WINDOW& window) { return ids.erase(window.id) != 0; }, styleMask,
                    entries, results);
}

void CWallWndMgr::ExtractWindowsByGroup(const std::set<std::string>& groupIds, int styleMask,
                                        WORKING_SET_LIST& entries, WND_STATUSTREE_LIST& results)
{
    ExtractSelected([&groupIds](const INNER_ZOLT_WINDOW& window) { return groupIds.count(window.groupid) != 0; },
                    styleMask, entries, results);
}

void CWallWndMgr::ExtractWindowsByScene(const std::set<std::string>& sceneIds, int styleMask,
                                        WORKING_SET_LIST& entries, WND_STATUSTREE_LIST& results)
{
    ExtractSelected([&sceneIds](const INNER_ZOLT_WINDOW& window) { return sceneIds.count(window.sceneid) != 0; },
                    styleMask, entries, results);
}

void CWallWndMgr::ExtractWindowsByDesktopMode(unsigned int kind, int styleMask, WORKING_SET_LIST& entries,
                                              WND_STATUSTREE_LIST& results)
{
    ExtractSelected([kind](const INNER_ZOLT_WINDOW& window) { return IsOfDesktopMode(window, kind); }, styleMask,
                    entries, results);
}

void CWallWndMgr::ExtractAllWindows(int styleMask, WORKING_SET_LIST& entries, WND_STATUSTREE_LIST& results)
{
    ExtractSelected([](const INNER_ZOLT_WINDOW&) { return true; }, styleMask, entries, results);
}
