/*
 * Checks MoveCubeWindow, which moves a cube-wall window off the cubes its old roads reach and onto
 * the cubes its new roads reach. Each road passes a cube interface whose packed input names the
 * hop cube. The allowed-inputs map decides which of those interfaces pass the signal on with
 * SetSignal before the move. A successful move hands back the SDK's rectangle through rect_, while
 * a refused one leaves it as it was.
 */
#include "wall/stages/CubeWindowMove.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/support/StagedChangeBed.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

using Bed = CStagedChangeBed;
constexpr int kHandle = 10001;
const std::string kShownCubes = "INTERFACE|KOLM_UNIT.c1";
const std::string kPassingCube = "INTERFACE|KOLM_UNIT.c9";

// The row sits from bit 24, the column from bit 16 and the input below them: PackedInput(0, 1, 5)
// is 0x00010005.
int PackedInput(int row, int column, int input)
{
    return (row << 24) | (column << 16) | input;
}

// A road into the window's input 3 of the cube, through a cube interface's input on the hop cube.
SPATH_ROAD GridCubeRoad(int row, int column, const std::string& interfaceOid, int hopRow, int hopColumn)
{
    // The hop enters and leaves on input 5 of the hop cube; the window's own input is 3, which the
    // journal prints as 0,1:3:0.
    const int hopInput = PackedInput(hopRow, hopColumn, 5);
    return MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.s", RT_SIGNAL, 0),
                         MakeEndpoint("KOLM_UNITWND.c", RT_UNITWND, PackedInput(row, column, 3)),
                         {MakeTypedHop(interfaceOid, RT_UNITINTERFACE, hopInput, hopInput, 9)});
}

class CubeWindowMoveTest : public ::testing::Test {
protected:
    // Both units share resolution class 10, which ends the MoveLspWnd journal line.
    CubeWindowMoveTest() { bed_.bed.fakes.cubeSdk->resolutionClasses = {{"KOLM_UNIT.c1", 10}, {"KOLM_UNIT.c9", 10}}; }

    RESULT_STATUS Move(const std::list<SPATH_ROAD>& toRoads, const CUBE_ALLOWED_INPUTS& allowed, bool forward = true)
    {
        return MoveCubeWindow(*bed_.wall, fromRoads_, rect_, toRoads, kHandle, allowed, forward, results_);
    }

    Bed bed_;
    // The window stood on cube 0,0, fed through the interface of cube 0,0.
    const std::list<SPATH_ROAD> fromRoads_{GridCubeRoad(0, 0, kShownCubes, 0, 0)};
    WND_RECT rect_{100, 0, 200, 100};
    std::list<DEVICE_CMD_RESULT> results_;
};

TEST_F(CubeWindowMoveTest, TheWindowMovesOffTheCubesItCoveredOntoItsNewInputsAndTakesTheSdksRectangle)
{
    bed_.bed.fakes.cubeSdk->movedRect = WND_RECT{100, 0, 198, 100};

    // The third road repeats the first, yet cube 0,1 appears only once in the journal.
    const RESULT_STATUS status =
        Move({GridCubeRoad(0, 1, kShownCubes, 0, 1), GridCubeRoad(0, 2, kShownCubes, 0, 2),
              GridCubeRoad(0, 1, kShownCubes, 0, 1)},
             {{kShownCubes, {{3, {PackedInput(0, 1, 5)}}}}});

    EXPECT_EQ(status, RESULT_STATUS(MODULE_CUBESDK, 0));
    // The interface sits on cube 0,1, which the window shows, so no SetSignal is sent.
    EXPECT_THAT(bed_.Calls({"MoveLspWnd", "SetSignal", "LoadChannelParam"}),
                ElementsAre("MoveLspWnd KOLM_VWALL.w1 10001 100,0,200,100 0,0 -> 0,1:3:0 0,2:3:0 10"));
    EXPECT_EQ(rect_, (WND_RECT{100, 0, 198, 100}));
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_.back().action, "MoveLspWnd");
    EXPECT_EQ(results_.back().status, RESULT_STATUS(MODULE_CUBESDK, 0));
}

TEST_F(CubeWindowMoveTest, AnAllowedInterfaceFeedingACubeTheWindowDoesNotShowPassesTheSignalOnOnce)
{
    // Interface c9 sits on cube 1,1 and feeds two roads, while the window shows only cubes 0,1,
    // 0,2 and 0,3.
    const std::list<SPATH_ROAD> toRoads{GridCubeRoad(0, 1, kPassingCube, 1, 1), GridCubeRoad(0, 2, kPassingCube, 1, 1),
                                        GridCubeRoad(0, 3, kShownCubes, 0, 3)};
    const struct {
        const char* name;
        CUBE_ALLOWED_INPUTS allowed;
        std::vector<std::string> signals;
    } cases[] = {
        {"both interfaces allowed",
         {{kPassingCube, {{3, {PackedInput(1, 1, 5)}}}}, {kShownCubes, {{3, {PackedInput(0, 3, 5)}}}}},
         {"SetSignal KOLM_VWALL.w1 1,1 5 5 0 0 10001"}},
        {"only the shown cube's interface allowed", {{kShownCubes, {{3, {PackedInput(0, 3, 5)}}}}}, {}},
        {"nothing allowed", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives across all the cases, so the journal and results are cleared for each
        // one.
        bed_.bed.fakes.journal.clear();
        results_.clear();

        Move(toRoads, c.allowed);

        // Two roads pass cube 1,1, yet it gets one SetSignal, and only when its interface is
        // allowed.
        EXPECT_EQ(bed_.Calls({"SetSignal"}), c.signals);
        // The signal reaches the cube before the window moves onto its neighbours.
        EXPECT_EQ(results_.size(), c.signals.size() + 1);
        EXPECT_EQ(results_.back().action, "MoveLspWnd");
    }
}

TEST_F(CubeWindowMoveTest, AFailedMoveKeepsTheCallersRectangleAndReportsTheSdksCode)
{
    const RESULT_STATUS refused(MODULE_CUBESDK, 0x1009);
    bed_.bed.fakes.cubeSdk->operationStatuses["MoveLspWnd"] = refused;
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        results_.clear();

        // rect_ is not reset between passes, so both directions must leave it untouched.
        EXPECT_EQ(Move({GridCubeRoad(0, 1, kShownCubes, 0, 1)}, {}, forward), refused);

        EXPECT_EQ(rect_, (WND_RECT{100, 0, 200, 100}));
        ASSERT_EQ(results_.size(), 1u);
        EXPECT_EQ(results_.back().status, refused);
    }
}

} // namespace
