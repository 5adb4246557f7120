#include "InstalledWallTest.h"

#include "core/messages/MessageCodes.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/operations/WallOpen.h"
#include "wall/operations/WallWindowMoves.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/walls/SourcePoint.h"
#include "wall/walls/Wall.h"
#include "wall/windows/WindowMessages.h"

#include <gtest/gtest.h>

#include <shared_mutex>

namespace {

const std::string kInstalledSignal = "KOLM_SIGNAL.1";
const std::string kC0 = "KOLM_UNIT.1";
const std::string kC1 = "KOLM_UNIT.2";
constexpr WND_RECT kLeftCube{0, 0, 1920, 1080};
constexpr WND_RECT kRightCube{1920, 0, 1920, 1080};

// The hall camera on a matrix whose two outputs feed a wall of one row of two cubes: a cube's input 1 feeds its
// signal channel 19, which feeds its window channel 1. The cubes carry the wall's grid as their rows and columns
// and their own cell as their position.
const char* const kMoveInstallationSql = R"(
INSERT INTO INCHANNELPORT (OID, CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT) VALUES
    ('KOLM_UNIT.1', 1, 'KOLM_MATRIX.1', 'KOLM_MATRIX', 1, 'HDMI'),
    ('KOLM_UNIT.2', 1, 'KOLM_MATRIX.1', 'KOLM_MATRIX', 2, 'HDMI');
INSERT INTO OUTCHANNELPORT (OID, CHANNEL, OUTPUT, AVAILABLEINPUT, CHANNEL_TYPE) VALUES
    ('KOLM_MATRIX.1', 1, 'HDMI', '', 'NORMAL'), ('KOLM_MATRIX.1', 2, 'HDMI', '', 'NORMAL'),
    ('KOLM_UNIT.1', 19, 'HDMI', '1', 'Signal'), ('KOLM_UNIT.1', 1, 'HDMI', '19', 'Window'),
    ('KOLM_UNIT.2', 19, 'HDMI', '1', 'Signal'), ('KOLM_UNIT.2', 1, 'HDMI', '19', 'Window');
INSERT INTO KOLM_UNIT (OID, NAME, MODEL, CTRLSTRING, [ROW], [COLUMN], WIDTH, HEIGHT, X, Y, GROUPID) VALUES
    ('KOLM_UNIT.1', 'Left', 'QK7140', '', 1, 2, 1920, 1080, 0, 0, 'KOLM_UNIT.ROOT.ID'),
    ('KOLM_UNIT.2', 'Right', 'QK7140', '', 1, 2, 1920, 1080, 1, 0, 'KOLM_UNIT.ROOT.ID');
INSERT INTO KOLM_VWALL (OID, NAME, [ROW], [COLUMN], WIDTH, HEIGHT, SYNC_X, SYNC_Y, GROUPID) VALUES
    ('KOLM_VWALL.1', 'Hall', 1, 2, 1920, 1080, 255, 255, 'KOLM_VWALL.ROOT.ID');
INSERT INTO VWALL_UNIT_INFO (OID, CUBE_ID, X, Y) VALUES
    ('KOLM_VWALL.1', 'KOLM_UNIT.1', 0, 0), ('KOLM_VWALL.1', 'KOLM_UNIT.2', 1, 0);
)";

// The wall over the real finder, which finds and counts the channels in use; the cubes are the wall tests' fake
// SDK, answering success.
class MoveOverInstalledFinderTest : public InstalledWallTest {
protected:
    void SetUp() override
    {
        InstalledWallTest::SetUp();
        StartWall(kMoveInstallationSql,
                  {{RT_SIGNAL, kInstalledSignal}, {RT_UNIT, kC0}, {RT_UNIT, kC1}, {RT_VWALL, "KOLM_VWALL.1"}});
    }

    // The new window's id, -1 when it did not open.
    int Open(const WND_RECT& rect)
    {
        INNER_CREATE_WND_PARAM param;
        param.type = WT_LSP;
        param.wndrect = rect;
        param.spathroad.push_back(SPATH_ROAD{MakeEndpoint(kInstalledSignal, RT_SIGNAL, -1), {}, {}});
        std::list<INNER_CREATE_WND_PARAM> params{param};
        WND_STATUSTREE_LIST results;
        std::shared_lock guard(wall_->Lock());
        const RESULT_STATUS status = OpenWallWindows(params, *wall_, INNER_ONLINE_USER_RESOURCE(1), results);
        return status.code == 0 && !results.empty() ? results.front()->handle : -1;
    }

    RESULT_STATUS Move(int id, const WND_RECT& rect, WND_STATUSTREE_LIST& results)
    {
        std::list<ZOLT_WINDOW> requests(1);
        requests.front().id = id;
        requests.front().wndrect = rect;
        std::shared_lock guard(wall_->Lock());
        return MoveWallWindows(results, *wall_, requests);
    }

    // The window's rectangle and the display devices its roads end at.
    std::string Place(int id)
    {
        std::shared_lock guard(wall_->Windows().Lock());
        for (const WINDOW_PTR& window : wall_->Windows().Windows()) {
            if (window->id != id)
                continue;
            const WND_RECT& rect = window->wndrect;
            std::string text = std::to_string(rect.left) + "," + std::to_string(rect.top);
            for (const SPATH_ROAD& road : window->spathroad)
                text += " " + road.src.oid + "->" + road.dest.oid;
            return text;
        }
        return "missing";
    }

};

TEST_F(MoveOverInstalledFinderTest, AWindowMovesToTheFreeCubeAndBackTakingAndGivingBackItsChannels)
{
    const int id = Open(kLeftCube);
    ASSERT_GT(id, 0);
    const std::string opened = GraphText();
    fakes_.journal.clear();
    fakes_.broadcaster->posted.clear();

    WND_STATUSTREE_LIST results;
    EXPECT_EQ(Move(id, kRightCube, results), RESULT_STATUS(MODULE_SERVER, 0));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front()->status, RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(Place(id), "1920,0 " + kInstalledSignal + "->" + kC1);
    // The matrix output to the left cube is free again; the one to the right cube carries the signal.
    const std::string moved = GraphText();
    EXPECT_NE(moved.find("KOLM_MATRIX.1 type 4097 model 'GenMatrix'\n  in 1 <- KOLM_SIGNAL.1:-1\n"
                         "  out 1 use 0 from -1\n  out 2 use 1 from 1\n"),
              std::string::npos)
        << moved;
    // The cube shows the window at its new place, and the canvas hears of it.
    const std::vector<std::string> cubeMoves = JournalCalls(fakes_.journal, {"MoveLspWnd"});
    ASSERT_EQ(cubeMoves.size(), 1u);
    EXPECT_NE(cubeMoves.front().find(" 1920,0,1920,1080 0,0 -> 0,1:"), std::string::npos) << cubeMoves.front();
    ASSERT_EQ(fakes_.broadcaster->posted.size(), 1u);
    const auto* message = dynamic_cast<const MSG_MOVE_WND*>(fakes_.broadcaster->posted.front().get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->wndrect, kRightCube);

    // And back: the finder counts what it counted after the open.
    results.clear();
    EXPECT_EQ(Move(id, kLeftCube, results), RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(Place(id), "0,0 " + kInstalledSignal + "->" + kC0);
    EXPECT_EQ(GraphText(), opened);
}

} // namespace
