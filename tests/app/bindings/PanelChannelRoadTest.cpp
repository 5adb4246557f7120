#include "InstalledWallTest.h"

#include "app/bindings/CubeSdkNeighbour.h"
#include "cubesdk/SdkStartScope.h"
#include "cubesdk/adapter/CubeSDKDll.h"
#include "model/records/CubeRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "support/PtySerialPeer.h"
#include "support/RawSqlite.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::string kPanelWall = "KOLM_VWALL.1";
const std::string kPanelCube = "KOLM.COM3_00x00";
const std::string kVga = "KOLM_SIGNAL.vga";

// A "VGA" signal and a wall of one "QK7140" panel on COM3, as the wall configuration dialog stores them before it
// asks the cube SDK for the panel's channels: the panel's identifier, name and address as the dialog makes them,
// and no channel rows yet.
const char* const kPanelInstallationSql = R"(
INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, MODEL) VALUES ('KOLM_SIGNAL.vga', 'VGA', 'ARGB', '');
INSERT INTO KOLM_UNIT (OID, NAME, MODEL, CTRLSTRING, [ROW], [COLUMN], WIDTH, HEIGHT, X, Y, GROUPID) VALUES
    ('KOLM.COM3_00x00', '01 x 01', 'QK7140', 'Tavik://127.0.0.1/COM=3&SETTING=115200,N,8,1', 1, 1, 1920, 1080, 0, 0,
     'KOLM_UNIT.ROOT.ID');
INSERT INTO KOLM_VWALL (OID, NAME, [ROW], [COLUMN], WIDTH, HEIGHT, SYNC_X, SYNC_Y, GROUPID) VALUES
    ('KOLM_VWALL.1', 'Hall', 1, 1, 1920, 1080, 255, 255, 'KOLM_VWALL.ROOT.ID');
INSERT INTO VWALL_UNIT_INFO (OID, CUBE_ID, X, Y) VALUES ('KOLM_VWALL.1', 'KOLM.COM3_00x00', 0, 0);
)";

// The panel's road from the signal on its input 0 through its signal channel 0 to its window channel 128.
const std::string kPanelRoad = "KOLM_SIGNAL.vga > INTERFACE|KOLM.COM3_00x00 256>256 > "
                               "LOOP|KOLM.COM3_00x00 256>128 > KOLM.COM3_00x00:128\n";

// The wall over the real cube SDK behind its host adapter and the real finder over Resource.db.
class PanelChannelRoadTest : public InstalledWallTest {
protected:
    void SetUp() override
    {
        InstalledWallTest::SetUp();
        StartWall(kPanelInstallationSql, {{RT_SIGNAL, kVga}, {RT_UNIT, kPanelCube}, {RT_VWALL, kPanelWall}},
            [](WALL_NEIGHBOURS& neighbours) {
                neighbours.cubeSdk = std::make_shared<CCubeSdkNeighbour>();
                ASSERT_FALSE(neighbours.cubeSdk->Init().Failed());
            });
    }

    // What the dialog's save does with the SDK's answer: the panel takes the reported channels, the "VGA" default
    // feeds its input 0, and the panel is stored through the resource manager.
    void StoreReportedChannels(const CUBE_HARDWAREINFO& info)
    {
        auto cube = std::dynamic_pointer_cast<CUBE_RESOURCE>(Manager().GetResource(RT_UNIT, kPanelCube, true));
        ASSERT_TRUE(cube);
        cube->outport = info.outport;
        cube->signalchannel = info.signalchannel;
        cube->wndchannel = info.wndchannel;
        cube->inport.clear();
        for (const SPATH_INPUT_STATIC& reported : info.inport)
            static_cast<SPATH_INPUT_STATIC&>(cube->inport.emplace_back()) = reported;
        cube->inport.front().headwater.push_back({kVga, RT_SIGNAL, 0});
        RESOURCE_OPRESULT_LIST results;
        VMSG_LIST messages;
        ASSERT_FALSE(Manager().ModifyResources(results, RT_UNIT, {cube}, messages, true).Failed());
    }

    RAW_ROWS Rows(const std::string& sql) const { return RawRun(folder.File("Resource.db"), sql, SQLITE_OPEN_READONLY); }

    std::string Road()
    {
        SPATH_ROAD_LIST roads;
        const RESULT_STATUS status = FindRoads(kVga, {kPanelCube}, roads);
        return status.code == 0 ? RoadsText(roads) : "status " + std::to_string(status.code);
    }

    PtySerialPeer peer_{3};
    SdkStartScope sdkScope_{folder.Folder()};
};

TEST_F(PanelChannelRoadTest, APanelsReportedChannelsStoredAsTheDialogStoresThemLeadFromItsInputToItsWindowChannel)
{
    CUBE_HARDWAREINFO info;
    ASSERT_FALSE(CCubeSDKDll::GetInstance().GetCubeChannels(kPanelWall, GRID_INDEX{0, 0}, info).Failed());
    ASSERT_EQ(info.inport.size(), 5u);
    ASSERT_EQ(info.signalchannel.size(), 1u);
    EXPECT_EQ(info.signalchannel.front().logicno, 0);
    EXPECT_EQ(info.signalchannel.front().availableinput, (std::set<int>{0, 1, 2, 3, 4}));
    StoreReportedChannels(info);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(Rows("SELECT CHANNEL, AVAILABLEINPUT, CHANNEL_TYPE FROM OUTCHANNELPORT WHERE OID = '" + kPanelCube
                   + "' ORDER BY CHANNEL_TYPE, CHANNEL"),
        (RAW_ROWS{{"0", "0/1/2/3/4/", "NORMAL"}, {"0", "0/1/2/3/4/", "Signal"}, {"128", "0/", "Window"}}));
    EXPECT_EQ(Road(), kPanelRoad) << "the finder hears the stored panel";

    // The next start reads the panel back from Resource.db.
    StopFinder();
    ASSERT_EQ(StartFromDatabase(), RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(Road(), kPanelRoad);
}

} // namespace
