#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "wall/WallWndMgr.h"

#include <memory>
#include <string>

// The preview wall "PREVIEW_ID" and its preview server module.
class CPreviewWall : public CSingleton<CPreviewWall> {
public:
    CPreviewWall();

    RESULT_STATUS Init();
    // Shut-down: un-initialises and releases the preview module when one is loaded.
    void ReleasePreviewModule();

    CWallWndMgr& Windows() { return *windows_; }
    // True when no preview window uses the device, a hop that leaves it as IP video not counting. Does not wait
    // for the list's lock: a busy list counts as using the device.
    bool IsDeviceFree(const std::string& oid);

private:
    std::unique_ptr<CWallWndMgr> windows_ = std::make_unique<CWallWndMgr>();
};
