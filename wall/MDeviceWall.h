#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "wall/WallWndMgr.h"

#include <memory>
#include <string>

// The windows switched onto outputs of managed devices, which lie on no cube or processor wall.
class CMDeviceWall : public CSingleton<CMDeviceWall> {
public:
    RESULT_STATUS Init();

    // Its wall identifier is empty.
    CWallWndMgr& Windows() { return *windows_; }
    // The wall key of the wall's window steps and messages: always empty.
    const std::string& WallKey() const { return wallKey_; }

private:
    std::unique_ptr<CWallWndMgr> windows_ = std::make_unique<CWallWndMgr>();
    std::string wallKey_;
};
