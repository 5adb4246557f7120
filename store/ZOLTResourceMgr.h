#pragma once

#include "platform/ResultStatus.h"
#include "platform/Singleton.h"

inline constexpr uint32_t RESMGR_NO_PROVIDER = 0x1000;

// The resource manager: opens the database providers and announces the existing resources.
class CZOLTResourceMgr : public CSingleton<CZOLTResourceMgr> {
public:
    void Start();
    bool HasMainProvider() const { return hasMainProvider_; }
    // Start, then the initial announcement; fails with 0x10001:0x1000 when no provider is loaded.
    RESULT_STATUS InitForServer();
    void UnloadProviders();

private:
    bool hasMainProvider_ = false;
};
