/*
 * Provides the base fixture for SDK settings tests. It points the application's work path at a
 * fresh temporary folder with a CubeSDK_XML subfolder, and empties the shared option,
 * screen-protect and show-mode state. At the end it resets the driver host and restores the work
 * path, so no test sees another's settings or files.
 */
#pragma once

#include "core/options/AppEnvironment.h"
#include "cubedrv/frames/CubeDriverHost.h"
#include "cubesdk/tables/AutoScreenProtectTable.h"
#include "cubesdk/tables/SdkOptionTable.h"
#include "cubesdk/tables/TimeActions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A work path with an empty SDK folder, and the SDK's settings state emptied before and after each test.
class SdkFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous work path is saved so TearDown can give later tests the environment they
        // expect.
        previousWorkPath_ = AppEnvironment().workPath;
        AppEnvironment().workPath = dir_.Folder();
        std::filesystem::create_directory(dir_.Path() / "CubeSDK_XML");
        ForgetSettings();
    }

    void TearDown() override
    {
        ForgetSettings();
        // Clearing the host stops a later test from reading tables through one installed here.
        SetCubeDriverHost(nullptr);
        AppEnvironment().workPath = previousWorkPath_;
    }

    // Resolves a name inside this test's CubeSDK_XML folder.
    std::string SdkFile(const std::string& name) const { return dir_.File("CubeSDK_XML/" + name); }

    static void ForgetSettings()
    {
        ReplaceSdkOptions({});
        AutoScreenProtectTable().clear();
        ScreenProtectActions().clear();
        ShowModeActions().clear();
    }

    TempDir dir_;

private:
    std::string previousWorkPath_;
};
