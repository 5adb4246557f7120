/*
 * Takes windows out of the wall's list for closing or replacing, and commits an opened window into
 * it. TakeSelected extracts the windows named by ids, groups and scenes when any filter is given,
 * and otherwise calls the supplied take-all step. Close takes the windows of all desktop modes;
 * replace takes all windows. CommitOpenedWindow stamps the user onto the window, queues an open or
 * replaced message, and then moves the window into the list.
 */
#include "wall/windows/WindowClose.h"

#include "wall/windows/WindowListSteps.h"
#include "wall/windows/WindowMessages.h"
#include "wall/windows/WindowResults.h"

namespace {

// With a filter the windows of the ids, groups and scenes, otherwise what takeAll takes; locked windows stay.
// Each id left without a window gets 0x10001:0x3001.
template <class TakeAll>
bool TakeSelected(WORKING_SET_LIST& entries, std::set<int>& windowIds, const std::set<std::string>& groupIds,
                  const std::set<std::string>& sceneIds, CWallWndMgr& windows, WND_STATUSTREE_LIST& results,
                  TakeAll takeAll)
{
    // The size taken beforehand lets the result count only what this call added, since entries may
    // already hold entries.
    const size_t before = entries.size();
    if (!windowIds.empty() || !groupIds.empty() || !sceneIds.empty()) {
        windows.ExtractWindowsById(windowIds, WINDOW_STYLE_LOCKED, entries, results);
        windows.ExtractWindowsByGroup(groupIds, WINDOW_STYLE_LOCKED, entries, results);
        windows.ExtractWindowsByScene(sceneIds, WINDOW_STYLE_LOCKED, entries, results);
    } else {
        takeAll();
    }
    // Ids still in the set after extraction had no window; without any filter the set is empty and
    // nothing is added here.
    for (int id : windowIds)
        AppendStatusTree(id, RESULT_STATUS(MODULE_SERVER, 0x3001), results);
    return entries.size() != before;
}

} // namespace

bool TakeWindowsToClose(WORKING_SET_LIST& entries, std::set<int>& windowIds, const std::set<std::string>& groupIds,
                        const std::set<std::string>& sceneIds, CWallWndMgr& windows, WND_STATUSTREE_LIST& results)
{
    return TakeSelected(entries, windowIds, groupIds, sceneIds, windows, results, [&] {
        windows.ExtractWindowsByDesktopMode(ALL_DESKTOP_MODES, WINDOW_STYLE_LOCKED, entries, results);
    });
}

bool TakeWindowsToReplace(WORKING_SET_LIST& entries, WND_STATUSTREE_LIST& results, std::set<int>& windowIds,
                          const std::set<std::string>& groupIds, const std::set<std::string>& sceneIds,
                          CWallWndMgr& windows)
{
    return TakeSelected(entries, windowIds, groupIds, sceneIds, windows, results,
                        [&] { windows.ExtractAllWindows(WINDOW_STYLE_LOCKED, entries, results); });
}

void CommitOpenedWindow(INNER_ZOLT_WINDOW_SCOPED& workingSet, const INNER_ONLINE_USER_RESOURCE* user,
                        const std::string& wallKey, CWallWndMgr& windows, VMSG_LIST& messages)
{
    INNER_ZOLT_WINDOW& window = *workingSet.window;
    // Without a user, the window keeps its idtext and level.
    if (user) {
        window.idtext = user->oid;
        window.level = user->priority;
    }
    // A replaced window's message carries the working set's replace text.
    if (workingSet.replace)
        QueueReplacedWindowMsg(window, workingSet.replaceText, wallKey, messages);
    else
        QueueOpenWindowMsg(messages, wallKey, workingSet);
    // The window moves into the list only after its message has been queued from it.
    windows.AddWindow(std::move(workingSet.window));
}
