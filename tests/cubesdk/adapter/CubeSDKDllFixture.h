#pragma once

#include "core/ServerConfigScope.h"
#include "cubesdk/RecordingCubeSdk.h"
#include "cubesdk/adapter/CubeSDKDll.h"

#include <gtest/gtest.h>

#include <string>

inline constexpr RESULT_STATUS kSdkSuccess(MODULE_CUBESDK, 0);
inline constexpr RESULT_STATUS kServerSuccess(MODULE_SERVER, 0);

// An adapter of its own over a recording entry table, with the server options read from a temporary
// SERVERCONFIG.xml.
class CubeSDKDllTest : public testing::Test {
protected:
    void TearDown() override;

    // Writes SERVERCONFIG.xml with these option items and registers the server options from it.
    void LoadOptions(const std::string& items);
    // Options from the file, then Init with the recording table as scripted so far; the start's call is
    // forgotten.
    void Start(const std::string& items = "");
    void StartOffline() { Start(R"(<item oid="@Develop-Offline-Debug" value="true" />)"); }

    ServerConfigScope scope_;
    RecordingCubeSdk sdk_;
    CCubeSDKDll adapter_;
};
