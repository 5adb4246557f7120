#pragma once

#include "core/options/AppEnvironment.h"
#include "cubedrv/frames/CubeDriverHost.h"
#include "cubesdk/entries/CubeSdkStart.h"
#include "cubesdk/entries/CubeWallEntries.h"
#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/tables/AutoScreenProtectTable.h"
#include "cubesdk/tables/SdkOptionTable.h"
#include "cubesdk/tables/TimeActions.h"
#include "cubesdk/walls/CubeIndex.h"
#include "cubesdk/walls/CubeSdkEvents.h"

#include <string>

// Points the work path at the folder while it lives; afterwards the SDK is stopped and left as before its start:
// no wall, index, settings or callbacks, the earlier service addresses, the cancel event signalled.
class SdkStartScope {
public:
    explicit SdkStartScope(const std::string& workFolder)
        : previousWorkPath_(AppEnvironment().workPath), previousTavik_(TavikServiceAddress()),
          previousMarrow_(MarrowServiceAddress())
    {
        AppEnvironment().workPath = workFolder;
    }

    ~SdkStartScope()
    {
        UninitCubeSDK();
        CubeSdkCancelEvent().Set();
        ClearCubeIndex();
        AutoScreenProtectTable().clear();
        ScreenProtectActions().clear();
        ShowModeActions().clear();
        ForgetFirstCubeWallCreated();
        ReplaceSdkOptions({});
        SetCubeDriverHost(nullptr);
        SetCubeSdkEventCallbacks(nullptr, nullptr);
        SetTavikServiceAddress(previousTavik_);
        SetMarrowServiceAddress(previousMarrow_);
        AppEnvironment().workPath = previousWorkPath_;
    }

    SdkStartScope(const SdkStartScope&) = delete;
    SdkStartScope& operator=(const SdkStartScope&) = delete;

private:
    std::string previousWorkPath_;
    TAVIK_SERVICE_ADDRESS previousTavik_;
    MARROW_SERVICE_ADDRESS previousMarrow_;
};
