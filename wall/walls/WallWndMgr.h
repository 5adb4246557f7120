#pragma once

#include "core/host/HostExports.h"
#include "model/records/ResourceRecords.h"
#include "model/records/WindowRecords.h"
#include "model/records/WndOpResult.h"

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>

using WINDOW_PTR = std::unique_ptr<INNER_ZOLT_WINDOW>;
// Windows owned by their holder, and windows only pointed at (they stay where they are owned).
using OWNED_WINDOW_LIST = std::list<WINDOW_PTR>;
using WINDOW_REF_LIST = std::list<INNER_ZOLT_WINDOW*>;
// Working sets of one operation, owned by the list.
struct INNER_ZOLT_WINDOW_SCOPED;
using WORKING_SET_LIST = std::list<std::unique_ptr<INNER_ZOLT_WINDOW_SCOPED>>;

// The "WallDesktopmode" value that stands for every window.
inline constexpr unsigned int ALL_DESKTOP_MODES = 2;
// True for ALL_DESKTOP_MODES and for the window's own desktop mode.
bool IsOfDesktopMode(const INNER_ZOLT_WINDOW& window, unsigned int kind);

// The windows open on one wall, in the order they were added; the list owns them. Callers hold the lock: shared
// for searches, exclusive for changes. After every change the list pushes its windows to the sibling platform.
class CWallWndMgr {
public:
    // Finds the sibling-platform hooks by name among the program's exports; either may be missing.
    CWallWndMgr();
    // Deletes every window, then pushes the empty list.
    ~CWallWndMgr();
    CWallWndMgr(const CWallWndMgr&) = delete;
    CWallWndMgr& operator=(const CWallWndMgr&) = delete;

    std::shared_mutex& Lock() { return lock_; }
    const std::string& GetWallId() const { return wallId_; }
    void SetWallId(const std::string& wallId) { wallId_ = wallId; }
    // The list itself, for the steps that take windows out or put them back in place.
    OWNED_WINDOW_LIST& Windows() { return windows_; }

    // Empties the output, then appends every window of the desktop mode (2: every window).
    void CollectWindows(WINDOW_REF_LIST& windows, unsigned int kind);
    void AddWindow(WINDOW_PTR window);
    // Null when none; both push whether or not a window was taken.
    WINDOW_PTR TakeWindowById(int id);
    WINDOW_PTR TakeWindowByHandle(int devhandle);
    INNER_ZOLT_WINDOW* FindWindowByHandle(int devhandle);
    // Appends, in list order, the windows whose id is in the set.
    void FindWindowsByIds(const std::set<int>& ids, WINDOW_REF_LIST& windows);
    // Other clients' windows first, the last one first, then the client's own in list order.
    void OrderWindowsByClient(const std::string& client, WINDOW_REF_LIST& windows,
                              const std::set<int>* excluded = nullptr);
    // The first window with a size whose roads reach the device at either end or through a hop; a hop counts
    // unless its output signal type is in a non-empty set.
    INNER_ZOLT_WINDOW* FindWindowByDevice(const std::string& device, const std::set<int>* signalTypes = nullptr);
    // The same whatever the window's size, every hop counting.
    INNER_ZOLT_WINDOW* FindWindowUsingDevice(const std::string& device);
    void CollectIdsOfTypes(unsigned int kind, const std::set<int>& types, std::set<int>& ids);
    void CollectIdsOverlapping(const std::list<WND_RECT>& rects, unsigned int kind, std::set<int>& ids);
    // Scene application: a switch is on when its set's smallest value is -1. Audio windows (the last road ends
    // on an AUDIO channel) go with the audio switch, the others with the video switch.
    void CollectIdsForModeClose(const std::set<int>& audioClose, const std::set<int>& videoClose, std::set<int>& ids);
    // Takes out, in list order, the windows whose id is in the set; every id found leaves the set. A window with
    // a style bit of the mask stays and gets the result 0x10001:0x3000 with a copy of it. Pushes once. True when
    // a window stayed.
    bool TakeWindowsByIds(std::set<int>& ids, int styleMask, OWNED_WINDOW_LIST& taken, WND_STATUSTREE_LIST& results);
    // Take the lock exclusively themselves; the caller must not hold it. Every window one of whose roads ends at
    // an oid or passes it (compared after the type's bar, ignoring case) leaves the list with a close entry,
    // resource by resource (or oid by oid in set order), each followed by a push. True when entries were made.
    bool ExtractWindowsOfResources(const std::list<ZOLT_RESOURCE_PTR>& resources, WORKING_SET_LIST& entries);
    bool ExtractWindowsOfDevices(const std::set<std::string>& oids, WORKING_SET_LIST& entries);
    // Take out, in list order, the selected windows, each with a close entry, and push once; the caller holds the
    // lock exclusively. A selected window is refused and stays when the mask has 0x40 and the window is locked
    // (0x10001:0x3000), else when the mask has 0x01 and the window is hidden (0x10001:0x3013); its result
    // holds a copy of it as results show windows. Every id found leaves the set.
    void ExtractWindowsById(std::set<int>& ids, int styleMask, WORKING_SET_LIST& entries, WND_STATUSTREE_LIST& results);
    void ExtractWindowsByGroup(const std::set<std::string>& groupIds, int styleMask, WORKING_SET_LIST& entries,
                               WND_STATUSTREE_LIST& results);
    void ExtractWindowsByScene(const std::set<std::string>& sceneIds, int styleMask, WORKING_SET_LIST& entries,
                               WND_STATUSTREE_LIST& results);
    void ExtractWindowsByDesktopMode(unsigned int kind, int styleMask, WORKING_SET_LIST& entries,
                                     WND_STATUSTREE_LIST& results);
    void ExtractAllWindows(int styleMask, WORKING_SET_LIST& entries, WND_STATUSTREE_LIST& results);
    // Removes the key from every window; a window left without keys by it moves to the output. No push: the
    // caller closes the windows first.
    void TakeWindowsNoLongerMissing(const std::string& key, OWNED_WINDOW_LIST& windows);
    // Sends the "MODE_DATA" document of the wall's windows, unless this is the preview wall or the sibling
    // platform is not there.
    void NotifyModeData();

    // Searches through the whole list: the first match, or every match in order.
    class t_vistor_wnd_by_id {
    public:
        virtual ~t_vistor_wnd_by_id() = default;
    };
    // Collects the windows of the ids until it has found as many as there are ids.
    class find_wnd_by_id : public t_vistor_wnd_by_id {
    public:
        find_wnd_by_id(const std::set<int>& ids, WINDOW_REF_LIST& found) : ids_(ids), left_(ids.size()), found_(found) {}
        // False once every id was found.
        bool operator()(INNER_ZOLT_WINDOW& window);

    private:
        const std::set<int>& ids_;
        size_t left_;
        WINDOW_REF_LIST& found_;
    };

private:
    template <class Match>
    WINDOW_PTR TakeFirst(Match match);
    template <class Select>
    void ExtractSelected(Select select, int styleMask, WORKING_SET_LIST& entries, WND_STATUSTREE_LIST& results);
    template <class Oids, class OidOf>
    bool ExtractWindowsUsing(const Oids& oids, OidOf oidOf, WORKING_SET_LIST& entries);

    std::shared_mutex lock_;
    OWNED_WINDOW_LIST windows_;
    std::string wallId_;
    ZOLT2RYXSendDataFunc* sendHook_ = nullptr;
    ZOLT2RYXIsNormalFunc* stateHook_ = nullptr;
};

// Predicates for list searches.
struct wnd_id_equals {
    int id;
    bool operator()(const INNER_ZOLT_WINDOW& window) const { return window.id == id; }
};
struct wnd_handle_equals {
    int devhandle;
    bool operator()(const INNER_ZOLT_WINDOW& window) const { return window.devhandle == devhandle; }
};

// How many windows of the range (owned or pointed at) have a type of the set.
template <class WindowRange>
size_t CountWindowsOfTypes(const WindowRange& windows, const std::set<int>& types)
{
    size_t count = 0;
    for (const auto& window : windows)
        count += types.count(window->type);
    return count;
}

// Removes the key from every window's display-device keys, under each window's own lock.
template <class WindowRange>
void RemoveDeviceKeyFromWindows(const WindowRange& windows, const std::string& key)
{
    for (const auto& window : windows) {
        std::lock_guard guard(window->lock);
        window->names.erase(key);
    }
}

// True when the list's lock could be had shared at once and no window of the list uses the device
// (FindWindowByDevice); a busy list counts as using it.
bool ListLeavesDeviceFree(CWallWndMgr& windows, const std::string& oid, const std::set<int>* signalTypes = nullptr);

// True when one of the window's roads ends at the endpoint's identifier, on its channel unless that is -1.
bool HasRoadToEndpoint(const INNER_ZOLT_WINDOW& window, const SPATH_ENDPOINT& endpoint);
