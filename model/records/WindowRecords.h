#pragma once

#include "model/records/RoadRecords.h"
#include "model/records/WallGeometry.h"

#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <string>

// Style bits of a window.
inline constexpr int WINDOW_STYLE_SHOWN = 0x01;
inline constexpr int WINDOW_STYLE_ACTIVE = 0x20;
inline constexpr int WINDOW_STYLE_LOCKED = 0x40;
inline constexpr int WINDOW_STYLE_TOPMOST = 0x80;
// Carries none of the bits: the engine replaces it when it applies the window.
inline constexpr int WINDOW_STYLE_NOT_SET = static_cast<int>(0x80000000u);

struct ZOLT_BASE_WINDOW {
    std::string paramfile;
    std::string groupid;
    int type = 0;
    WND_RECT wndrect;
    std::list<SPATH_ROAD> spathroad;
    unsigned int WallDesktopmode = 0;

    virtual ~ZOLT_BASE_WINDOW() = default;
};

// A window kept in a scene.
struct MODE_WINDOW : ZOLT_BASE_WINDOW {
    int z_order = 0;
    int loop = 0;
    int cube = 0;
};

// A window as the walls report it.
struct ZOLT_WINDOW : ZOLT_BASE_WINDOW {
    int id = -1;
    std::string idtext;
    int level = 0;
    std::string caption;
    int style = WINDOW_STYLE_NOT_SET;
    std::string styletext;
    std::string text1;
    std::string text2;
    int rowscreen = 1;
    int columnscreen = 1;
};

// The lock of one engine window. A copied window gets a lock of its own: a held lock is never
// copied along with the data it guards.
class CWindowLock {
public:
    CWindowLock() = default;
    CWindowLock(const CWindowLock&) {}
    CWindowLock& operator=(const CWindowLock&) { return *this; }

    void lock() { mutex_.lock(); }
    bool try_lock() { return mutex_.try_lock(); }
    void unlock() { mutex_.unlock(); }

private:
    std::mutex mutex_;
};

// The wall engine's own window. A copy's processor routing looks into the copy's own roads.
struct INNER_ZOLT_WINDOW : ZOLT_WINDOW {
    INNER_ZOLT_WINDOW() = default;
    INNER_ZOLT_WINDOW(const INNER_ZOLT_WINDOW& other);
    INNER_ZOLT_WINDOW& operator=(const INNER_ZOLT_WINDOW& other);

    bool flagA = true;
    bool flagB = true;
    bool enable_mark = false;
    int devhandle = -1;
    // Shared, not copied, by the windows that show through one device window.
    std::shared_ptr<int> counter = std::make_shared<int>(0);
    // The processor routing: views into this window's own roads, so a window that gets new roads gets new entries.
    SPATH_ROAD_VIEW_LIST entries;
    CWindowLock lock;
    std::set<std::string> names;
    // The oid of the scene whose application opened the window; empty otherwise.
    std::string sceneid;
    // Where the stream of a preview window is watched; filled by the preview module.
    std::string previewurl;

private:
    // Every field of this level but the lock (a new field goes here too).
    void CopyEngineFields(const INNER_ZOLT_WINDOW& other);
};

// The same views, pointing into the roads `to` where they pointed into the alike roads `from`; a view that does
// not point into `from` is left out.
SPATH_ROAD_VIEW_LIST RebaseRoadViews(const SPATH_ROAD_VIEW_LIST& views, const std::list<SPATH_ROAD>& from,
                                     const std::list<SPATH_ROAD>& to);
