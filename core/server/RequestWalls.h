#pragma once

#include "core/server/RequestConnection.h"
#include "model/records/CreateWndParam.h"
#include "model/records/SceneRecords.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"

#include <list>
#include <memory>
#include <optional>
#include <string>

// The identifiers of the walls that the window-open request treats apart.
inline constexpr char PREVIEW_ID[] = "PREVIEW_ID";
inline constexpr char DVR_WALL_ID[] = "DVR_WALL_ID";

// Codes (module tag 0x10001) of the window-open request: the wall is not known, the preview module is not
// loaded, a window was not placed.
inline constexpr uint32_t WALL_NOT_FOUND = 0x2011;
inline constexpr uint32_t PREVIEW_MODULE_MISSING = 0x1016;
inline constexpr uint32_t WINDOW_NOT_PLACED = 0x3007;

using WND_PARAM_LIST = std::list<INNER_CREATE_WND_PARAM>;

// One placement on the preview wall. It holds the preview wall's lock and then the path finder's lock from
// its creation to its destruction, and the work lists that its steps share. Each step removes the parameters
// it places; the results go to the caller's list.
class IPreviewPlacement {
public:
    virtual ~IPreviewPlacement() = default;
    virtual void ReuseMatchingWindows(WND_PARAM_LIST& params, WND_STATUSTREE_LIST& results) = 0;
    // May append failure entries to the results.
    virtual void BuildNewWindows(WND_PARAM_LIST& params, WND_STATUSTREE_LIST& results) = 0;
    virtual void ReplaceWindows(const ONLINE_USER_PTR& login, WND_PARAM_LIST& params, WND_STATUSTREE_LIST& results) = 0;
    // The status of the request.
    virtual RESULT_STATUS ApplyWindows(const ONLINE_USER_PTR& login, WND_STATUSTREE_LIST& results) = 0;
};

// What the request dispatcher and the wall-state snapshot use of the walls. The wall library installs its
// implementation at start-up; until then none of the walls exists.
class IRequestWalls {
public:
    virtual ~IRequestWalls() = default;

    // Opens the windows on the wall of that identifier, under the wall's lock in shared mode; nothing when
    // the multi-wall manager has no such wall.
    virtual std::optional<RESULT_STATUS> OpenWallWindows(const std::string& wallId, WND_PARAM_LIST& params,
        const ONLINE_USER_PTR& login, WND_STATUSTREE_LIST& results) = 0;
    // Opens windows on matrix-device outputs (a request that names no wall).
    virtual RESULT_STATUS OpenMatrixDeviceWindows(const ONLINE_USER_PTR& login, WND_PARAM_LIST& params,
        WND_STATUSTREE_LIST& results) = 0;

    // False while the preview server module is not loaded.
    virtual bool HasPreviewModule() = 0;
    virtual std::unique_ptr<IPreviewPlacement> BeginPreviewPlacement() = 0;

    // Fills the mode with the windows of every wall under the multi-wall manager's lock.
    virtual void CaptureMode(MODE_RESOURCE& mode) = 0;
    // Appends a copy of every window of the matrix-device walls, under their window list's read lock.
    virtual void CopyMatrixDeviceWindows(std::list<MODE_WINDOW>& windows) = 0;
    // Applies the mode to the wall it names, as a scene.
    virtual void ApplyMode(const MODE_RESOURCE& mode) = 0;
};

// The installed walls; without an installed one, walls that answer as unknown and a preview wall without
// its module.
std::shared_ptr<IRequestWalls> GetRequestWalls();
// Installs the walls; null goes back to none.
void SetRequestWalls(std::shared_ptr<IRequestWalls> walls);
