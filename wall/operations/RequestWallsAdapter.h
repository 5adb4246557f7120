#pragma once

#include "core/server/RequestWalls.h"

// The walls as the request dispatcher and the wall-state snapshot reach them: the process's multi-wall manager,
// matrix-device wall and preview wall. The program installs it at start-up.
class CRequestWallsAdapter : public IRequestWalls {
public:
    std::optional<RESULT_STATUS> OpenWallWindows(const std::string& wallId, WND_PARAM_LIST& params,
                                                 const ONLINE_USER_PTR& login, WND_STATUSTREE_LIST& results) override;
    RESULT_STATUS OpenMatrixDeviceWindows(const ONLINE_USER_PTR& login, WND_PARAM_LIST& params,
                                          WND_STATUSTREE_LIST& results) override;
    bool HasPreviewModule() override;
    std::unique_ptr<IPreviewPlacement> BeginPreviewPlacement() override;
    void CaptureMode(MODE_RESOURCE& mode) override;
    void CopyMatrixDeviceWindows(std::list<MODE_WINDOW>& windows) override;
    void ApplyMode(const MODE_RESOURCE& mode) override;
};
