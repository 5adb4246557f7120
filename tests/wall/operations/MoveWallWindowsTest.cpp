/*
 * Tests moving wall windows on COpenWallBed, which holds a wall with processors P1 and P2, cubes
 * C0 and C1 and a matrix. Move returns the overall status and fills per-window results;
 * WallPlaces, Ledger, Calls, Sleeps and MessageCodes read back the windows' rectangles, matrix
 * use, device calls, waits and posted message codes. The cases cover refusals, missing channels,
 * processor and cube moves, rollback after device failures, abandoned in-place moves and
 * preemption. A move that fails must leave places and ledger as they were and, where it was
 * refused early, touch no device.
 */
#include "core/messages/MessageCodes.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/OpenWallBed.h"
#include "wall/support/WallResources.h"
#include "wall/support/WindowBuilders.h"
#include "wall/windows/WindowMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using B = COpenWallBed;
// In these tests the cubes sit in the top row, P1 at bottom left and P2 at bottom right.
constexpr WND_RECT kTopLeft{0, 0, 100, 100};
constexpr WND_RECT kTopRight{100, 0, 100, 100};
constexpr WND_RECT kBottomLeft{0, 100, 100, 100};
constexpr WND_RECT kBottomRight{100, 100, 100, 100};
// Lies wholly in P1's area; P1 is told the rectangle relative to its corner, (10-0, 110-100) =
// 10,10.
constexpr WND_RECT kInsideP1{10, 110, 50, 50};
const std::string kOther = "KOLM_CLIENT.other";

std::string MovedResultsText(const WND_STATUSTREE_LIST& results)
{
    std::string text;
    for (const auto& result : results)
        text += (text.empty() ? "" : " ") + std::to_string(result->handle) + "=" + StatusText(result->status);
    return text;
}

// Every call that reaches a cube, a processor's window or a matrix controller.
std::vector<std::string> DeviceCalls(const B& bed)
{
    return bed.Calls({"OpenWindow", "MoveWindow", "CloseWindow", "WinImageStop", "WinImageActive", "SetSignal",
                      "MoveLspWnd", "SwitchControllers", "ReleaseControllers", "BeginCubeBatch", "CommitBatch",
                      "SwitchChannel"});
}

// A processor window of the signal on the processor through the matrix channels.
INNER_ZOLT_WINDOW& PutProcessorWindow(B& bed, int id, const std::string& signal, const std::string& processor, WND_RECT rect,
                        int matrixChannel, const std::string& client = kOther)
{
    bed.bed.Put(MakeSignal(signal));
    // The road uses the same matrix channel for input and output.
    const SPATH_ROAD road = B::RoadOf(signal, processor, matrixChannel, matrixChannel);
    return bed.PutOnWall(id, WT_DSP, rect, {road}, client);
}

TEST(MoveWallWindowsTest, RefusedOrUnknownWindowsStopTheWholeMove)
{
    const struct {
        const char* name;
        std::list<int> ids;
        const char* results;
    } cases[] = {
        {"locked and free", {1, 2}, "1=10001:3000 2=10001:3009"},
        {"unknown and free", {9, 2}, "9=10001:3001 2=10001:3009"},
        {"no roads", {3}, "3=10001:3005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        B bed;
        PutProcessorWindow(bed, 1, "KOLM_SIGNAL.a", B::kP1, kBottomLeft, 1).style = WINDOW_STYLE_LOCKED;
        PutProcessorWindow(bed, 2, "KOLM_SIGNAL.b", B::kP1, kBottomLeft, 2);
        bed.PutOnWall(3, WT_DSP, kBottomLeft, {}, kOther);
        // Window 2 alone could reach P2, yet one refused window stops every move.
        bed.Route("KOLM_SIGNAL.b", B::kP2, 3, 3);
        const std::string ledger = bed.Ledger();
        std::list<std::pair<int, WND_RECT>> moves;
        for (int id : c.ids)
            moves.emplace_back(id, kBottomRight);
        // Each case returns status 1 with places, ledger and device calls untouched.
        EXPECT_EQ(StatusText(bed.Move(moves)), "10001:1");
        EXPECT_EQ(MovedResultsText(bed.results), c.results);
        EXPECT_EQ(bed.WallPlaces(), "1@0,100,100,100 2@0,100,100,100 3@0,100,100,100");
        EXPECT_EQ(bed.Ledger(), ledger);
        EXPECT_TRUE(DeviceCalls(bed).empty());
    }
}

TEST(MoveWallWindowsTest, AMoveWithoutFreeChannelsStaysWhereItWasAndTouchesNoDevice)
{
    B bed;
    PutProcessorWindow(bed, 1, "KOLM_SIGNAL.a", B::kP1, kBottomLeft, 1);
    // The only way to P2 runs through an output held elsewhere.
    bed.Route("KOLM_SIGNAL.a", B::kP2, 1, 4);
    bed.bed.fakes.finder->useCounts[{B::kMatrix, 4}] = 1;
    EXPECT_EQ(StatusText(bed.Move({{1, kBottomRight}})), "10001:3009");
    // The window reads its failed search's status.
    EXPECT_EQ(MovedResultsText(bed.results), "1=80001:1003");
    EXPECT_EQ(bed.WallPlaces(), "1@0,100,100,100");
    // Ledger lists output:count; output 1 is still held and output 4 is held by the other user.
    EXPECT_EQ(bed.Ledger(), "1:1,4:1");
    EXPECT_TRUE(DeviceCalls(bed).empty());
    EXPECT_TRUE(bed.MessageCodes().empty());
}

TEST(MoveWallWindowsTest, AProcessorWindowOpensWhereItArrivesClosesWhereItLeavesAndMovesWhereItStays)
{
    const struct {
        const char* name;
        WND_RECT to;
        std::vector<std::string> calls;
        const char* ledger;
    } cases[] = {
        {"to P2", kBottomRight,
         {"CloseWindow KOLM_PROCESSOR.P1 20001", "OpenWindow KOLM_PROCESSOR.P2"},
         "2:1"},
        {"inside P1", kInsideP1, {"MoveWindow KOLM_PROCESSOR.P1 20001 10,10,50,50"}, "1:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        B bed;
        PutProcessorWindow(bed, 1, "KOLM_SIGNAL.a", B::kP1, kBottomLeft, 1);
        bed.Route("KOLM_SIGNAL.a", B::kP2, 2, 2);
        EXPECT_EQ(StatusText(bed.Move({{1, c.to}})), "10001:0");
        EXPECT_EQ(MovedResultsText(bed.results), "1=10001:0");
        const std::vector<std::string> calls = bed.Calls({"OpenWindow", "MoveWindow", "CloseWindow"});
        ASSERT_EQ(calls.size(), c.calls.size());
        for (size_t i = 0; i < calls.size(); ++i)
            EXPECT_EQ(calls[i].rfind(c.calls[i], 0), 0u) << calls[i];
        EXPECT_EQ(bed.Ledger(), c.ledger);
        const WND_RECT& to = c.to;
        EXPECT_EQ(bed.WallPlaces(), "1@" + std::to_string(to.left) + "," + std::to_string(to.top) + "," +
                                        std::to_string(to.width) + "," + std::to_string(to.height));
    }
}

// A road into the cube's window, as routes to cube windows end.
SPATH_ROAD CubeWindowRoad(const std::string& cube)
{
    SPATH_ROAD road = B::RoadOf("KOLM_SIGNAL.c", cube, 1, 1);
    // RoadOf ends at the cube as a plain endpoint, so the type is set to the cube window's.
    road.dest.type = RT_UNITWND;
    return road;
}

// A cube window on C0 whose signal reaches C1 through the same matrix channel.
INNER_ZOLT_WINDOW& PutCubeWindow(B& bed)
{
    bed.bed.Put(MakeSignal("KOLM_SIGNAL.c"));
    // The signal can reach C1 on the same matrix channel, so the move needs no new channel.
    bed.bed.fakes.finder->searchableRoads["KOLM_SIGNAL.c"].push_back(CubeWindowRoad(B::kC1));
    return bed.PutOnWall(1, WT_LSP, kTopLeft, {CubeWindowRoad(B::kC0)}, kOther);
}

TEST(MoveWallWindowsTest, ACubeWindowMovesInThreeSynchronisedPassesKeepingItsMatrixChannel)
{
    B bed;
    PutCubeWindow(bed);
    // A 40 ms switch delay shows up as the one sleep between passes.
    bed.bed.fakes.controllers->switchDelays = {40};
    EXPECT_EQ(StatusText(bed.Move({{1, kTopRight}})), "10001:0");
    EXPECT_EQ(MovedResultsText(bed.results), "1=10001:0");
    // The image is stopped on the old cell, moved, then activated on the new cell, each pass
    // committed on its own.
    EXPECT_EQ(bed.Calls({"WinImageStop", "WinImageActive", "MoveLspWnd", "CommitBatch"}),
              (std::vector<std::string>{"WinImageStop KOLM_VWALL.w1 20001 0,0", "CommitBatch KOLM_VWALL.w1 1",
                                        "MoveLspWnd KOLM_VWALL.w1 20001 100,0,100,100 0,0 -> 0,1:3:0 0",
                                        "CommitBatch KOLM_VWALL.w1 1", "WinImageActive KOLM_VWALL.w1 20001 0,1",
                                        "CommitBatch KOLM_VWALL.w1 1"}));
    EXPECT_EQ(bed.Sleeps(), std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(40)});
    // The matrix channel stays: nothing released or switched on it.
    for (const std::string& call : bed.Calls({"SwitchControllers", "ReleaseControllers"}))
        EXPECT_EQ(call.find(B::kMatrix), std::string::npos) << call;
    EXPECT_EQ(bed.Ledger(), "1:1");
    EXPECT_EQ(bed.WallPlaces(), "1@100,0,100,100");
    // One move message is posted, carrying the new rectangle and a road that now ends at C1.
    const VMSG_LIST& posted = bed.bed.fakes.broadcaster->posted;
    ASSERT_EQ(posted.size(), 1u);
    const auto* moved = dynamic_cast<const MSG_MOVE_WND*>(posted.front().get());
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->wndid, 1);
    EXPECT_EQ(moved->wndrect, kTopRight);
    ASSERT_EQ(moved->spathroad.size(), 1u);
    EXPECT_EQ(moved->spathroad.front().dest.oid, B::kC1);
}

TEST(MoveWallWindowsTest, ACubeWindowTheCubesRefuseKeepsItsOldRectangle)
{
    B bed;
    PutCubeWindow(bed);
    // Every MoveLspWnd fails, so the move back to the old place is refused as well.
    bed.bed.fakes.cubeSdk->operationStatuses["MoveLspWnd"] = RESULT_STATUS(MODULE_CUBESDK, 0x1001);
    EXPECT_EQ(StatusText(bed.Move({{1, kTopRight}})), "10001:3009");
    EXPECT_EQ(MovedResultsText(bed.results), "1=30001:1001");
    // Moved there and back, both refused.
    EXPECT_EQ(bed.Calls({"MoveLspWnd"}).size(), 2u);
    EXPECT_EQ(bed.WallPlaces(), "1@0,0,100,100");
    EXPECT_EQ(bed.Ledger(), "1:1");
}

TEST(MoveWallWindowsTest, AWindowFailingOnItsProcessorRollsEveryMoveBack)
{
    B bed;
    PutProcessorWindow(bed, 1, "KOLM_SIGNAL.a", B::kP1, kBottomLeft, 1);
    PutProcessorWindow(bed, 2, "KOLM_SIGNAL.b", B::kP1, kBottomLeft, 2);
    bed.Route("KOLM_SIGNAL.b", B::kP2, 2, 3);
    // P2 fails, so window 2 reports P2's status and window 1, which had moved fine, is rolled back
    // and reports 3009.
    bed.bed.fakes.processors->processorStatuses[B::kP2] = RESULT_STATUS(MODULE_SERVER, 0x1001);
    const std::string ledger = bed.Ledger();
    EXPECT_EQ(StatusText(bed.Move({{1, kInsideP1}, {2, kBottomRight}})), "10001:3009");
    EXPECT_EQ(MovedResultsText(bed.results), "1=10001:3009 2=10001:1001");
    EXPECT_EQ(bed.WallPlaces(), "1@0,100,100,100 2@0,100,100,100");
    EXPECT_EQ(bed.Ledger(), ledger);
    // The first window went back to its old place on P1, the second opened there again.
    const std::vector<std::string> moves = bed.Calls({"MoveWindow", "OpenWindow"});
    ASSERT_FALSE(moves.empty());
    // The last call reopens window 2 on P1 at its old relative rectangle.
    EXPECT_EQ(moves.back().rfind("OpenWindow KOLM_PROCESSOR.P1 0,0,100,100", 0), 0u) << moves.back();
    EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [](const std::string& call) {
        return call.rfind("MoveWindow KOLM_PROCESSOR.P1 20001 0,0,100,100", 0) == 0;
    }));
    // At most six commits, and each commit line ends with 1.
    EXPECT_LE(bed.Calls({"CommitBatch"}).size(), 6u);
    for (const std::string& commit : bed.Calls({"CommitBatch"}))
        EXPECT_EQ(commit.back(), '1') << commit;
    EXPECT_TRUE(bed.MessageCodes().empty());
}

TEST(MoveWallWindowsTest, AnInPlaceMoveIsAbandonedWhenAnotherWindowIsRefused)
{
    B bed;
    bed.bed.Put(MakeSignal("KOLM_SIGNAL.app"));
    // A WT_DAP window with one direct road to P1 channel 3 and no hops.
    bed.PutOnWall(1, WT_DAP, kBottomLeft,
                  {MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.app", RT_SIGNAL, 0), MakeEndpoint(B::kP1, RT_PROCESSOR, 3))},
                  kOther);
    bed.bed.Put(MakeSignal("KOLM_SIGNAL.c"));
    bed.PutOnWall(2, WT_LSP, kTopLeft, {B::RoadOf("KOLM_SIGNAL.c", B::kC0, 1, 1)}, kOther);
    // Across two cubes.
    EXPECT_EQ(StatusText(bed.Move({{1, kInsideP1}, {2, {50, 0, 100, 100}}})), "10001:1");
    EXPECT_EQ(MovedResultsText(bed.results), "2=10001:3010 1=10001:3009");
    EXPECT_EQ(bed.WallPlaces(), "1@0,100,100,100 2@0,0,100,100");
    EXPECT_EQ(bed.Ledger(), "1:1");
    EXPECT_TRUE(DeviceCalls(bed).empty());
}

TEST(MoveWallWindowsTest, PreemptionTakesOtherWindowsChannelsAndGivesThemBackWhenAMoveStaysUnroutable)
{
    const struct {
        const char* name;
        bool secondMove;
        const char* status;
        const char* results;
        const char* places;
        const char* ledger;
    } cases[] = {
        {"moved", false, "10001:0", "2=10001:0 1=10001:0", "2@100,100,100,100", "2:1"},
        // Window 2 reports its search that failed before the preemption.
        {"unroutable", true, "10001:3009", "3=80001:1003 2=80001:1003",
         "1@100,100,100,100 2@0,100,100,100 3@0,100,100,100", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bed is built with the PREEMPTIVE option set to true.
        B bed(B::Item("PREEMPTIVE", "true"));
        PutProcessorWindow(bed, 1, "KOLM_SIGNAL.a", B::kP2, kBottomRight, 2);
        // Window 2 belongs to a different client than window 1.
        PutProcessorWindow(bed, 2, "KOLM_SIGNAL.b", B::kP1, kBottomLeft, 1, "KOLM_CLIENT.admin");
        // b reaches P2 only through the output that window 1 holds.
        bed.bed.fakes.finder->searchableRoads["KOLM_SIGNAL.b"].push_back(B::RoadOf("KOLM_SIGNAL.b", B::kP2, 2, 2));
        std::list<std::pair<int, WND_RECT>> moves{{2, kBottomRight}};
        if (c.secondMove) {
            PutProcessorWindow(bed, 3, "KOLM_SIGNAL.c", B::kP1, kBottomLeft, 3, "KOLM_CLIENT.admin");
            moves.emplace_back(3, kBottomRight);
        }
        const std::string before = bed.Ledger();
        EXPECT_EQ(StatusText(bed.Move(moves)), c.status);
        EXPECT_EQ(MovedResultsText(bed.results), c.results);
        EXPECT_EQ(bed.WallPlaces(), c.places);
        EXPECT_EQ(bed.Ledger(), c.ledger ? std::string(c.ledger) : before);
        // When the second move still has no route, the preemption is undone: window 1 stays, the
        // ledger is unchanged and no device or message is touched.
        if (c.secondMove) {
            EXPECT_TRUE(DeviceCalls(bed).empty());
            EXPECT_TRUE(bed.MessageCodes().empty());
        } else {
            // Otherwise window 2 arrives and window 1 is closed, posting a move and then a close
            // message.
            EXPECT_EQ(bed.MessageCodes(), (std::vector<uint32_t>{MESSAGE_MOVE_WINDOW, MESSAGE_CLOSE_WINDOW}));
        }
    }
}

} // namespace
