#include "core/MessageCodes.h"
#include "model/ResourceTypes.h"
#include "model/WindowTypes.h"
#include "spath/graph/SPathFinder.h"
#include "spath/graph/SPathVistor.h"
#include "support/FakeClock.h"
#include "wall/MultiWall.h"
#include "wall/PathFinderNeighbour.h"
#include "wall/SourcePoint.h"
#include "wall/Wall.h"
#include "wall/WallOpen.h"
#include "wall/WallWindowMoves.h"
#include "wall/WindowMessages.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakeWallNeighbours.h"
#include "wall/support/InstalledCubeFinder.h"
#include "wall/support/WallResources.h"

#include <gtest/gtest.h>

#include <mutex>
#include <shared_mutex>

namespace {

const std::string kSignal = "KOLM_SIGNAL.cam";
const std::string kC0 = "KOLM_UNIT.c0";
const std::string kC1 = "KOLM_UNIT.c1";
constexpr WND_RECT kLeftCube{0, 0, 1920, 1080};
constexpr WND_RECT kRightCube{1920, 0, 1920, 1080};

// A wall of one row of two cubes over the process's finder, which leads the signal through the matrix to
// the cubes and counts the channels in use; the devices are the wall tests' fakes, answering success.
class MoveOverInstalledFinderTest : public ::testing::Test {
protected:
    MoveOverInstalledFinderTest()
    {
        fakes_.resources->Put(MakeSignal(kSignal));
        auto resource = MakeWallResource("KOLM_VWALL.w0", 1, 2, 1920, 1080);
        for (const auto& [cube, column] : {std::pair{kC0, 0}, std::pair{kC1, 1}}) {
            auto record = MakeCube(cube, {0, 0});
            record->unitwidth = 1920;
            record->unitheight = 1080;
            fakes_.resources->Put(record);
            resource->lsp.push_back({cube, {column, 0}});
        }
        WALL_NEIGHBOURS neighbours = fakes_.Bind();
        neighbours.finder = std::make_shared<CPathFinderNeighbour>();
        multiWall_ = std::make_unique<CMultiWall>(neighbours);
        wall_ = std::make_unique<CWall>(*multiWall_);
        wall_->SetUp(resource);
    }
    ~MoveOverInstalledFinderTest() override { wall_.reset(); }

    // The new window's id, -1 when it did not open.
    int Open(const WND_RECT& rect)
    {
        INNER_CREATE_WND_PARAM param;
        param.type = WT_LSP;
        param.wndrect = rect;
        param.spathroad.push_back(SPATH_ROAD{MakeEndpoint(kSignal, RT_SIGNAL, -1), {}, {}});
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

    // Every output channel the finder counts as used, with what feeds it.
    static std::string Ledger()
    {
        CSPathFinder& finder = CSPathFinder::GetInstance();
        std::lock_guard guard(finder);
        std::string text;
        for (const auto& [name, device] : CSPathVistor::GetInstance().devices) {
            for (const auto& [output, link] : device->outports) {
                if (link->useCount != 0)
                    text += name + ":" + std::to_string(output) + "<" + std::to_string(link->currentInput) + " x" +
                            std::to_string(link->useCount) + " ";
            }
        }
        return text;
    }

    FakeClock clock_;
    FakeWallNeighbours fakes_;
    CInstalledCubeFinder finder_{{kSignal}, {{kC0, kC1}}, 2};
    std::unique_ptr<CMultiWall> multiWall_;
    std::unique_ptr<CWall> wall_;
};

TEST_F(MoveOverInstalledFinderTest, AWindowMovesToTheFreeCubeAndBackTakingAndGivingBackItsChannels)
{
    const int id = Open(kLeftCube);
    ASSERT_GT(id, 0);
    const std::string opened = Ledger();
    ASSERT_NE(opened, "");
    fakes_.journal.clear();
    fakes_.broadcaster->posted.clear();

    WND_STATUSTREE_LIST results;
    EXPECT_EQ(Move(id, kRightCube, results), RESULT_STATUS(MODULE_SERVER, 0));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front()->status, RESULT_STATUS(MODULE_SERVER, 0));
    EXPECT_EQ(Place(id), "1920,0 " + kSignal + "->" + kC1);
    // The left cube's channels are free again; the right cube's input takes the signal from its matrix output.
    const std::string moved = Ledger();
    EXPECT_EQ(moved.find(kC0), std::string::npos) << moved;
    EXPECT_NE(moved.find("KOLM_MATRIX.m:8<1 x1"), std::string::npos) << moved;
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
    EXPECT_EQ(Place(id), "0,0 " + kSignal + "->" + kC0);
    EXPECT_EQ(Ledger(), opened);
}

} // namespace
