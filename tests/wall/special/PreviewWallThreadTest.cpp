/*
 * Runs the preview wall, the matrix-device wall and the device manager built on both on three
 * threads at once. One thread adds stream windows and runs the placement steps, one changes the
 * device's screen count and then deletes it through the manager, and one asks whether the device
 * is free, reports the preview device modified and reads the manager's inputs. The test passes
 * when all threads finish and, afterwards, closing the device's windows empties the wall and the
 * manager reports no inputs.
 */
#include "wall/special/BexDRW7100Mgr.h"
#include "wall/special/MDeviceWall.h"
#include "wall/special/PreviewWall.h"
#include "wall/walls/MultiWall.h"

#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/PreviewWallBed.h"
#include "wall/support/WindowBuilders.h"

#include <gtest/gtest.h>

#include <mutex>
#include <shared_mutex>
#include <thread>

namespace {

const std::string kPreviewDevice = "KOLM_DVS.d";

// A preview window showing its stream through the device.
WINDOW_PTR StreamWindow(int id)
{
    WINDOW_PTR window = MakeWindow(id);
    window->spathroad.push_back(MakeRoad("KOLM_SIGNAL.s1", "KOLM_PREVIEW.p", 1, {MakeHop(kPreviewDevice)}));
    *window->counter = 1;
    window->previewurl = "rtsp://127.0.0.1/" + std::to_string(id);
    return window;
}

// Opens, device changes closing windows on both special walls, and device questions on several threads keep the
// preview wall's lock order (list, finder) and never hold the input manager's lock while walls close windows.
TEST(PreviewWallThreadTest, OpensDeviceChangesAndQuestionsRunAtOnce)
{
    // Placing the test module in the work path lets Init load it, which the placement steps need.
    PreviewWorkPath workPath;
    workPath.PlaceModule(PREVIEW_TEST_MODULE);
    CMultiWall multiWall(BoundWallNeighbours());
    CPreviewWall wall(multiWall);
    CMDeviceWall matrixWall(multiWall);
    CBexDRW7100Mgr manager(multiWall, matrixWall, wall);
    wall.Init();
    ASSERT_TRUE(wall.HasPreviewModule());

    std::thread opening([&] {
        INNER_ONLINE_USER_RESOURCE client(1);
        for (int round = 0; round < 200; ++round) {
            {
                // Windows are added only under the list lock, held just for the add.
                std::unique_lock listGuard(wall.Windows().Lock());
                wall.Windows().AddWindow(StreamWindow(round));
            }
            const auto placement = wall.BeginPreviewPlacement();
            WND_PARAM_LIST requests{PreviewWallBed::Request("KOLM_SIGNAL.s1")};
            WND_STATUSTREE_LIST results;
            placement->ReuseMatchingWindows(requests, results);
            placement->BuildNewWindows(requests, results);
            placement->ApplyWindows(std::make_shared<INNER_ONLINE_USER_RESOURCE>(client), results);
        }
    });
    std::thread changing([&] {
        auto device = std::make_shared<DVS_RESOURCE>();
        device->oid = kPreviewDevice;
        device->type = RT_DVS;
        device->model = kBexDRW7100Model;
        for (int round = 0; round < 200; ++round) {
            // Alternating between 9 and 4 makes each round a real change of the device.
            device->extra["N-Screen"] = round % 2 ? "9" : "4";
            manager.OnDevicesModified({device});
        }
        // The final deletion leaves the manager with no inputs, which the end of the test checks.
        manager.OnDevicesDeleted({device});
    });
    std::thread asking([&] {
        auto preview = std::make_shared<MDEVICE_RESOURCE>();
        preview->oid = "KOLM_PREVIEW.p";
        preview->type = RT_PREVIEW;
        for (int round = 0; round < 200; ++round) {
            wall.IsDeviceFree(kPreviewDevice);
            wall.OnPreviewDevicesModified({preview});
            manager.Inputs();
        }
    });
    opening.join();
    changing.join();
    asking.join();

    // Windows the opening thread left behind still pass the device and are closed here.
    wall.CloseWindowsOfDevices({kPreviewDevice});
    EXPECT_TRUE(wall.Windows().Windows().empty());
    EXPECT_TRUE(manager.Inputs().empty());
}

} // namespace
