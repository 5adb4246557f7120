#pragma once

#include "core/server/RequestWalls.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Walls for the window-open request and the snapshot. Each known wall opens every parameter: the window's
// handle is 100 plus its place in the request, its status the scripted one (success when none). The preview
// wall places a parameter by its group id: "reuse", "build" and "replace" in the step of that name, "bad" as a
// failure of the build step; the rest are left. Every call is recorded in order.
class CFakeRequestWalls : public IRequestWalls {
public:
    std::optional<RESULT_STATUS> OpenWallWindows(const std::string& wallId, WND_PARAM_LIST& params,
        const ONLINE_USER_PTR& login, WND_STATUSTREE_LIST& results) override;
    RESULT_STATUS OpenMatrixDeviceWindows(const ONLINE_USER_PTR& login, WND_PARAM_LIST& params,
        WND_STATUSTREE_LIST& results) override;
    bool HasPreviewModule() override { return previewModule; }
    std::unique_ptr<IPreviewPlacement> BeginPreviewPlacement() override;
    void CaptureMode(MODE_RESOURCE& mode) override;
    void CopyMatrixDeviceWindows(std::list<MODE_WINDOW>& windows) override;
    void ApplyMode(const MODE_RESOURCE& mode) override;

    // Known walls with the status of each window in request order.
    std::map<std::string, std::vector<RESULT_STATUS>> walls;
    bool previewModule = false;
    RESULT_STATUS previewApplyStatus{MODULE_SERVER, 0};
    MODE_RESOURCE wallState;
    std::list<MODE_WINDOW> matrixDeviceWindows;

    std::vector<std::string> calls;
    std::string loginSeen;
    std::vector<MODE_RESOURCE> applied;
    int captures = 0;
};

// Installs walls for the life of the scope.
class ScopedRequestWalls {
public:
    explicit ScopedRequestWalls(std::shared_ptr<IRequestWalls> walls) { SetRequestWalls(std::move(walls)); }
    ~ScopedRequestWalls() { SetRequestWalls(nullptr); }
    ScopedRequestWalls(const ScopedRequestWalls&) = delete;
    ScopedRequestWalls& operator=(const ScopedRequestWalls&) = delete;
};
