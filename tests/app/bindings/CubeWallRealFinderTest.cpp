#include "InstalledWallTest.h"

#include "app/bindings/CubeSdkNeighbour.h"
#include "core/messages/MessageCodes.h"
#include "cubesdk/SdkStartScope.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "support/PtySerialPeer.h"
#include "wall/operations/WallOpen.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/walls/SourcePoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <shared_mutex>

namespace {

// One HDMI signal on a matrix whose four outputs feed a 2 x 2 wall of 08LCD panels on COM3. Each panel is
// numbered as the cube SDK describes a "QK7140": its input 1 feeds its signal channel 0, which feeds its window
// channel 128. As the wall configuration dialog stores them, the panels carry the wall's grid as their rows and
// columns and their own cell as their position.
const char* const kInstallationSql = R"(
INSERT INTO INCHANNELPORT (OID, CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT) VALUES
    ('KOLM_UNIT.1', 1, 'KOLM_MATRIX.1', 'KOLM_MATRIX', 1, 'HDMI'),
    ('KOLM_UNIT.2', 1, 'KOLM_MATRIX.1', 'KOLM_MATRIX', 2, 'HDMI'),
    ('KOLM_UNIT.3', 1, 'KOLM_MATRIX.1', 'KOLM_MATRIX', 3, 'HDMI'),
    ('KOLM_UNIT.4', 1, 'KOLM_MATRIX.1', 'KOLM_MATRIX', 4, 'HDMI');
INSERT INTO OUTCHANNELPORT (OID, CHANNEL, OUTPUT, AVAILABLEINPUT, CHANNEL_TYPE) VALUES
    ('KOLM_MATRIX.1', 1, 'HDMI', '', 'NORMAL'), ('KOLM_MATRIX.1', 2, 'HDMI', '', 'NORMAL'),
    ('KOLM_MATRIX.1', 3, 'HDMI', '', 'NORMAL'), ('KOLM_MATRIX.1', 4, 'HDMI', '', 'NORMAL'),
    ('KOLM_UNIT.1', 0, 'HDMI', '1', 'Signal'), ('KOLM_UNIT.1', 128, 'HDMI', '0', 'Window'),
    ('KOLM_UNIT.2', 0, 'HDMI', '1', 'Signal'), ('KOLM_UNIT.2', 128, 'HDMI', '0', 'Window'),
    ('KOLM_UNIT.3', 0, 'HDMI', '1', 'Signal'), ('KOLM_UNIT.3', 128, 'HDMI', '0', 'Window'),
    ('KOLM_UNIT.4', 0, 'HDMI', '1', 'Signal'), ('KOLM_UNIT.4', 128, 'HDMI', '0', 'Window');
INSERT INTO KOLM_UNIT (OID, NAME, MODEL, CTRLSTRING, [ROW], [COLUMN], WIDTH, HEIGHT, X, Y, GROUPID) VALUES
    ('KOLM_UNIT.1', 'Top left', 'QK7140', 'Tavik://127.0.0.1/COM=3&SETTING=115200,N,8,1', 2, 2, 1920, 1080, 0, 0,
     'KOLM_UNIT.ROOT.ID'),
    ('KOLM_UNIT.2', 'Top right', 'QK7140', 'Tavik://127.0.0.1/COM=3&SETTING=115200,N,8,1', 2, 2, 1920, 1080, 1, 0,
     'KOLM_UNIT.ROOT.ID'),
    ('KOLM_UNIT.3', 'Bottom left', 'QK7140', 'Tavik://127.0.0.1/COM=3&SETTING=115200,N,8,1', 2, 2, 1920, 1080, 0, 1,
     'KOLM_UNIT.ROOT.ID'),
    ('KOLM_UNIT.4', 'Bottom right', 'QK7140', 'Tavik://127.0.0.1/COM=3&SETTING=115200,N,8,1', 2, 2, 1920, 1080, 1, 1,
     'KOLM_UNIT.ROOT.ID');
INSERT INTO KOLM_VWALL (OID, NAME, [ROW], [COLUMN], WIDTH, HEIGHT, SYNC_X, SYNC_Y, GROUPID) VALUES
    ('KOLM_VWALL.1', 'Hall', 2, 2, 1920, 1080, 255, 255, 'KOLM_VWALL.ROOT.ID');
INSERT INTO VWALL_UNIT_INFO (OID, CUBE_ID, X, Y) VALUES
    ('KOLM_VWALL.1', 'KOLM_UNIT.1', 0, 0), ('KOLM_VWALL.1', 'KOLM_UNIT.2', 1, 0),
    ('KOLM_VWALL.1', 'KOLM_UNIT.3', 0, 1), ('KOLM_VWALL.1', 'KOLM_UNIT.4', 1, 1);
)";

// The wall over the real cube SDK behind its adapter; COM3 is a pseudo-terminal.
class CubeWallRealFinderTest : public InstalledWallTest {
protected:
    void SetUp() override
    {
        InstalledWallTest::SetUp();
        StartWall(kInstallationSql,
            {{RT_SIGNAL, "KOLM_SIGNAL.1"}, {RT_MATRIX, "KOLM_MATRIX.1"}, {RT_UNIT, "KOLM_UNIT.1"},
                {RT_UNIT, "KOLM_UNIT.2"}, {RT_UNIT, "KOLM_UNIT.3"}, {RT_UNIT, "KOLM_UNIT.4"},
                {RT_VWALL, "KOLM_VWALL.1"}},
            [](WALL_NEIGHBOURS& neighbours) {
                neighbours.cubeSdk = std::make_shared<CCubeSdkNeighbour>();
                ASSERT_FALSE(neighbours.cubeSdk->Init().Failed());
            });
        ASSERT_FALSE(HasFatalFailure());
        framesBefore_ = LineFrames().size();
        // The set-up's clearing of the wall is announced too.
        fakes_.broadcaster->posted.clear();
    }

    // The frames the wall wrote before the call, once the peer has taken them in.
    std::vector<std::vector<uint8_t>> LineFrames() const
    {
        peer_.ReceivedUpToNow();
        return peer_.Frames();
    }

    // Opens one window of the signal over the rectangle.
    void Open(const WND_RECT& rect)
    {
        INNER_CREATE_WND_PARAM param;
        param.type = WT_LSP;
        param.wndrect = rect;
        param.spathroad.push_back(SPATH_ROAD{MakeEndpoint("KOLM_SIGNAL.1", RT_SIGNAL, -1), {}, {}});
        std::list<INNER_CREATE_WND_PARAM> params{param};
        {
            std::shared_lock guard(wall_->Lock());
            status_ = OpenWallWindows(params, *wall_, INNER_ONLINE_USER_RESOURCE(1), results_);
        }
        const std::vector<std::vector<uint8_t>> frames = LineFrames();
        if (frames.size() >= framesBefore_)
            sent_.assign(frames.begin() + static_cast<std::ptrdiff_t>(framesBefore_), frames.end());
    }

    // The window opened and was placed, but partly failed: the panels know neither window-image command that
    // follows the placement (set on top, show), each answering 0x30001:0x1012. One open message.
    void ExpectPlaced()
    {
        EXPECT_EQ(status_, RESULT_STATUS(MODULE_SERVER, 0));
        ASSERT_EQ(results_.size(), 1u);
        EXPECT_EQ(results_.front()->status, RESULT_STATUS(MODULE_SERVER, 1));
        const std::list<STATUS_NODE>& steps = results_.front()->statustree;
        const auto placed = std::find_if(steps.begin(), steps.end(),
                                         [](const STATUS_NODE& step) { return step.action == "SetWndPosition"; });
        ASSERT_NE(placed, steps.end());
        EXPECT_EQ(placed->status, RESULT_STATUS(MODULE_CUBESDK, 0));
        ASSERT_EQ(fakes_.broadcaster->posted.size(), 1u);
        EXPECT_EQ(fakes_.broadcaster->posted.front()->code, MESSAGE_OPEN_WINDOW);
    }

    PtySerialPeer peer_{3};
    SdkStartScope sdkScope_{folder.Folder()};
    // What the wall's set-up sent.
    size_t framesBefore_ = 0;
    RESULT_STATUS status_;
    WND_STATUSTREE_LIST results_;
    // What the open sent.
    std::vector<std::vector<uint8_t>> sent_;
};

// A panel's window channel, switched through its loop to the signal channel that its input 1 feeds, makes one
// position frame naming that panel (from row, column to row, column, on the 2 x 2 wall) and its input 1 (code 8),
// one panel wide (1).
TEST_F(CubeWallRealFinderTest, AWindowOnOnePanelPutsThatPanelsPositionFrameOnTheLine)
{
    Open({1920, 1080, 1920, 1080});
    ExpectPlaced();
    const std::vector<uint8_t> position{0xE0, 0x10, 0x07, 0x02, 0x11, 1, 1, 1, 1, 2, 2, 8, 1, 0, 0, 0};
    EXPECT_EQ(sent_, std::vector<std::vector<uint8_t>>{position});
}

// Over the whole wall every panel is switched, and the top-left one takes the one frame for all four (2).
TEST_F(CubeWallRealFinderTest, AWindowOverTheWallPutsOnePositionFrameForAllPanelsOnTheLine)
{
    Open({0, 0, 3840, 2160});
    ExpectPlaced();
    const std::vector<uint8_t> position{0xE0, 0x10, 0x07, 0x02, 0x11, 0, 0, 1, 1, 2, 2, 8, 2, 0, 0, 0};
    EXPECT_EQ(sent_, std::vector<std::vector<uint8_t>>{position});
}

} // namespace
