#pragma once

#include "cubesdk/SdkStartScope.h"
#include "cubesdk/adapter/CubeSDKDll.h"
#include "devices/controllers/DefaultController.h"
#include "devices/FakeControllerHost.h"
#include "devices/SeededMatrixScripts.h"
#include "model/records/CubeRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "support/FakeClock.h"
#include "support/PtySerialPeer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

inline const std::string kLineWall = "KOLM_VWALL.1";
inline const std::string kPanelAddress = "Tavik://127.0.0.1/COM=5&SETTING=9600,N,8,1";
inline const std::string kMatrixAddress = "Tavik://0.0.0.0/COM=5&setting=9600,N,8,1";
inline constexpr int32_t kInnerKey = 3;
inline constexpr int32_t kInputKey = 0x81;
inline constexpr int kLineHandle = 0x5001;

inline std::shared_ptr<CUBE_RESOURCE> Panel(int column)
{
    auto panel = std::make_shared<CUBE_RESOURCE>();
    panel->oid = "KOLM.COM5_00x0" + std::to_string(column);
    panel->type = RT_UNIT;
    panel->model = "QK7140";
    panel->ctrlstring = kPanelAddress;
    panel->index = GRID_INDEX{column, 0};
    return panel;
}

inline void Append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// A matrix and a wall of two "QK7140" panels on one serial line, COM5, a pseudo-terminal: the real default
// controller running the seeded "EXTRON" script, and the real cube SDK behind its host adapter, whose panels show
// their input 1. The clock does not sleep.
class SharedSerialLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        host_.scripts = SeededScripts();
        host_.HookUp();
        ASSERT_FALSE(Sdk().Init().Failed());
        SaveWall();
        matrix_ = CreateDefaultController(DeviceRecord(RT_MATRIX, "KOLM_MATRIX.1", "EXTRON", kMatrixAddress));
        ASSERT_TRUE(matrix_);
    }

    static CCubeSDKDll& Sdk() { return CCubeSDKDll::GetInstance(); }

    // As Wall Setting's save does: the wall is built anew, its panels showing their input 1.
    static void SaveWall()
    {
        ASSERT_FALSE(Sdk().CreateWall(kLineWall, 1, 2, GRID_INDEX{255, 255}, {Panel(0), Panel(1)}).Failed());
        for (uint8_t column = 0; column < 2; ++column) {
            DEVICE_CMD_RESULT result;
            ASSERT_FALSE(Sdk().Table().SwitchInner(kLineWall, {0, column}, kLineHandle, kInnerKey, 1, result).Failed());
            ASSERT_FALSE(Sdk().Table().SwitchLoop(kLineWall, {0, column}, kInputKey, kInnerKey, result).Failed());
        }
    }

    // The matrix switches the input to its outputs 1 to count: the bytes the script makes for that.
    std::vector<uint8_t> SwitchMatrix(uint32_t input, uint32_t count)
    {
        SWITCH_PLAN plan{{input, {}}};
        std::string command;
        for (uint32_t output = 1; output <= count; ++output) {
            plan.begin()->second.push_back(output);
            command += std::to_string(input) + "*" + std::to_string(output) + "&\r";
        }
        EXPECT_EQ(matrix_->Switch(plan, 0, nullptr, nullptr), CDefaultController::kOk);
        return {command.begin(), command.end()};
    }

    // A window on the panel: its position frame goes out.
    void PlacePanelWindow(int column) { EXPECT_FALSE(PlacePanelWindowAnyway(column).Failed()); }
    // The window's answer, whatever becomes of its frame.
    static RESULT_STATUS PlacePanelWindowAnyway(int column)
    {
        int handle = kLineHandle;
        WND_RECT rect{1920 * column, 0, 1920, 1080};
        DEVICE_CMD_RESULT result;
        return Sdk().SetWndPosition(kLineWall, handle, rect, {{column, 0, kInputKey, 0}}, 33, 0, result);
    }

    PtySerialPeer peer_{5};
    TempDir folder_;
    SdkStartScope sdkScope_{folder_.Folder()};
    FakeClock clock_;
    FakeControllerHost host_;
    std::shared_ptr<CDeviceController> matrix_;
};

// Each position frame names its panel, the panel's input 1 (code 8) and one panel's width.
inline const std::vector<uint8_t> kLeftFrame{0xE0, 0x10, 0x07, 0x02, 0x11, 0, 0, 0, 0, 1, 2, 8, 1, 0, 0, 0};
inline const std::vector<uint8_t> kRightFrame{0xE0, 0x10, 0x07, 0x02, 0x11, 0, 1, 0, 1, 1, 2, 8, 1, 0, 0, 0};
