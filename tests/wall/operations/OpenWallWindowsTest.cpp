/*
 * Tests OpenWallWindows through COpenWallBed::Open and related wall and manager calls. Each test
 * sets up routes in the fake finder and windows on the wall, opens a list of
 * INNER_CREATE_WND_PARAM, and checks the overall status, per-window results, ids left on the wall,
 * the route ledger, broadcast message codes and processor calls. The cases cover refusals that
 * take no ids, first handle and id numbering, ShowAllWindows batching, and opening under a
 * requested id. They also cover per-window failures, preemption, close-and-open order for replaced
 * windows, closing on device removal, scenes, and the manager's choice of wall for a scene.
 */
#include "core/messages/MessageCodes.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/operations/WallOpen.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/OpenWallBed.h"
#include "wall/support/WallResources.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/WndIDGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace {

using B = COpenWallBed;
constexpr WND_RECT kOpenTopLeft{0, 0, 100, 100};
constexpr WND_RECT kOpenBottomLeft{0, 100, 100, 100};
constexpr WND_RECT kOpenBottomRight{100, 100, 100, 100};

// Same as the local helper's text but without the window marker.
std::string OpenResultsText(const WND_STATUSTREE_LIST& results)
{
    std::string text;
    for (const auto& result : results)
        text += (text.empty() ? "" : " ") + std::to_string(result->handle) + "=" + StatusText(result->status);
    return text;
}

TEST(OpenWallWindowsTest, CallsWithoutCubeOrProcessorWindowsAnswerByTheirRefusals)
{
    // A null results string leaves that case's results unchecked, so the matrix-device case is
    // judged by status and wall ids only.
    const struct {
        const char* name;
        std::list<int> types;
        const char* status;
        const char* results;
    } cases[] = {
        {"empty", {}, "10001:0", ""},
        {"matrix devices only", {WT_MDEVICE}, "10001:0", nullptr},
        {"preview", {WT_PREVIEW}, "10001:1", "-1=10001:3004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        B bed;
        bed.Route("KOLM_SIGNAL.s", B::kP1, 1, 1);
        std::list<INNER_CREATE_WND_PARAM> params;
        for (int type : c.types)
            params.push_back(B::Param(type, kOpenBottomLeft, "KOLM_SIGNAL.s"));
        EXPECT_EQ(StatusText(bed.Open(params)), c.status);
        if (c.results) {
            EXPECT_EQ(OpenResultsText(bed.results), c.results);
        }
        // No case puts a window on the wall, whatever its status.
        EXPECT_EQ(bed.WallIds(), "");
    }
}

TEST(OpenWallWindowsTest, AnUninitialisedFinderFailsEveryWindowWithoutTakingIds)
{
    B bed;
    bed.Route("KOLM_SIGNAL.a", B::kC0, 1, 1);
    bed.Route("KOLM_SIGNAL.b", B::kP1, 2, 2);
    // With the finder uninitialised, no road can be searched for either window.
    bed.bed.fakes.finder->initialised = false;
    std::list<INNER_CREATE_WND_PARAM> params{B::Param(WT_LSP, kOpenTopLeft, "KOLM_SIGNAL.a"),
                                             B::Param(WT_DSP, kOpenBottomLeft, "KOLM_SIGNAL.b")};
    EXPECT_EQ(StatusText(bed.Open(params)), "10001:1");
    EXPECT_EQ(OpenResultsText(bed.results), "-1=10001:1003 -1=10001:1003");
    // After the failed open the generator still gives the first wall handle 10000 and the first
    // window id 1, so neither range advanced.
    CWndIDGenerator& ids = CWndIDGenerator::GetInstance();
    EXPECT_EQ(ids.NextId(WND_ID_RANGE_WALL_HANDLE), 10000u);
    EXPECT_EQ(ids.NextId(WND_ID_RANGE_WINDOW), 1u);
}

TEST(OpenWallWindowsTest, TheFirstWindowTakesHandle10000AndId1)
{
    B bed;
    bed.Route("KOLM_SIGNAL.s", B::kP1, 1, 1);
    std::list<INNER_CREATE_WND_PARAM> params{B::Param(WT_DSP, kOpenBottomLeft, "KOLM_SIGNAL.s")};
    EXPECT_EQ(StatusText(bed.Open(params)), "10001:0");
    EXPECT_EQ(OpenResultsText(bed.results), "1=10001:0");
    EXPECT_EQ(bed.WallIds(), "1");
    // The device handle comes from the wall-handle range, 10000, while the window id comes from
    // the window range, 1.
    EXPECT_EQ(bed.wall->Windows().Windows().front()->devhandle, 10000);
    EXPECT_EQ(bed.MessageCodes(), std::vector<uint32_t>{MESSAGE_OPEN_WINDOW});
    EXPECT_EQ(bed.Ledger(), "1:1");
}

TEST(OpenWallWindowsTest, SeveralWindowsAreShownTogetherUnlessTheOptionIsOff)
{
    const struct {
        const char* config;
        int windows;
        size_t showAllCalls;
    } cases[] = {{"", 2, 2}, {"", 1, 0}, {"false", 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.windows) + " " + c.config);
        B bed(*c.config ? B::Item("ShowAllWndWhenOpenMultiWnd", c.config) : "");
        bed.bed.fakes.processors->showAllProcessors = {B::kP1, B::kP2};
        bed.Route("KOLM_SIGNAL.a", B::kP1, 1, 1);
        bed.Route("KOLM_SIGNAL.b", B::kP2, 2, 2);
        std::list<INNER_CREATE_WND_PARAM> params{B::Param(WT_DSP, kOpenBottomLeft, "KOLM_SIGNAL.a")};
        if (c.windows == 2)
            params.push_back(B::Param(WT_DSP, kOpenBottomRight, "KOLM_SIGNAL.b"));
        EXPECT_EQ(StatusText(bed.Open(params)), "10001:0");
        EXPECT_EQ(bed.Calls({"ShowAllWindows"}).size(), c.showAllCalls);
    }
}

TEST(OpenWallWindowsTest, ARequestedIdOpensUnderThatIdWithANewHandleAsAReplacement)
{
    B bed;
    bed.Route("KOLM_SIGNAL.s", B::kP1, 1, 1);
    INNER_CREATE_WND_PARAM param = B::Param(WT_DSP, kOpenBottomLeft, "KOLM_SIGNAL.s");
    param.wndid = 25;
    std::list<INNER_CREATE_WND_PARAM> params{param};
    EXPECT_EQ(StatusText(bed.Open(params)), "10001:0");
    EXPECT_EQ(OpenResultsText(bed.results), "25=10001:0");
    EXPECT_EQ(bed.WallIds(), "25");
    EXPECT_EQ(bed.wall->Windows().Windows().front()->devhandle, 10000);
    // A requested id is reported as a replacement even though no window 25 was on the wall, and
    // the handle is still the first one, 10000.
    EXPECT_EQ(bed.MessageCodes(), std::vector<uint32_t>{MESSAGE_REPLACED_WINDOW});
}

TEST(OpenWallWindowsTest, FailedWindowsKeepTheirOwnStatusAndTheOthersTheirRoads)
{
    B bed;
    bed.Route("KOLM_SIGNAL.ok", B::kP2, 3, 3);
    bed.bed.Put(MakeSignal("KOLM_SIGNAL.a"));
    bed.bed.Put(MakeSignal("KOLM_SIGNAL.b"));
    // b's only way runs through the output that ok takes first.
    bed.bed.fakes.finder->searchableRoads["KOLM_SIGNAL.b"].push_back(B::RoadOf("KOLM_SIGNAL.b", B::kP1, 4, 3));
    std::list<INNER_CREATE_WND_PARAM> params{
        B::Param(WT_DSP, kOpenBottomRight, "KOLM_SIGNAL.ok"), B::Param(WT_DSP, kOpenBottomLeft, "KOLM_SIGNAL.a"),
        B::Param(WT_DSP, kOpenBottomLeft, "KOLM_SIGNAL.b"), B::Param(WT_LSP, {0, 0, 0, 0}, "KOLM_SIGNAL.ok")};
    // Numbers the requests 1 to 4 so results can be keyed by index.
    int index = 0;
    for (auto& param : params)
        param.index = ++index;
    EXPECT_EQ(StatusText(bed.Open(params)), "10001:1");
    std::map<int, std::string> byIndex;
    for (const auto& result : bed.results)
        byIndex[result->index] = StatusText(result->status);
    // a has no way at all, b lost its way to ok, and the last one has no size.
    EXPECT_EQ(byIndex, (std::map<int, std::string>{{1, "10001:0"}, {2, "80001:1003"}, {3, "80001:1003"},
                                                   {4, "10001:3010"}}));
    // Only ok's window opened, taking id 1, and the ledger keeps only its route.
    EXPECT_EQ(bed.WallIds(), "1");
    EXPECT_EQ(bed.Ledger(), "3:1");
}

TEST(OpenWallWindowsTest, PreemptionTakesOtherOperatorsChannelsFirstAndLeavesWindowsItDoesNotNeed)
{
    for (const bool preemptive : {false, true}) {
        SCOPED_TRACE(preemptive);
        B bed(preemptive ? B::Item("PREEMPTIVE", "true") : "");
        // The user is KOLM_CLIENT.me, so window 7 is the operator's own, while 8 and 9 belong to
        // another operator.
        bed.user.oid = "KOLM_CLIENT.me";
        bed.PutOnWall(7, WT_DSP, kOpenBottomLeft, {B::RoadOf("KOLM_SIGNAL.mine", B::kP1, 5, 1)}, "KOLM_CLIENT.me");
        bed.PutOnWall(8, WT_DSP, kOpenBottomLeft, {B::RoadOf("KOLM_SIGNAL.theirs", B::kP1, 6, 3)}, "KOLM_CLIENT.x");
        bed.PutOnWall(9, WT_DSP, kOpenBottomRight, {B::RoadOf("KOLM_SIGNAL.other", B::kP2, 7, 2)}, "KOLM_CLIENT.x");
        bed.bed.Put(MakeSignal("KOLM_SIGNAL.new"));
        // The new signal could take the operator's own output 1 or the other operator's output 3.
        for (int output : {1, 3})
            bed.bed.fakes.finder->searchableRoads["KOLM_SIGNAL.new"].push_back(
                B::RoadOf("KOLM_SIGNAL.new", B::kP1, 8, output));
        // Kept so the case without preemption can show that a failed open leaves every route held.
        const std::string ledgerBefore = bed.Ledger();
        std::list<INNER_CREATE_WND_PARAM> params{B::Param(WT_DSP, kOpenBottomLeft, "KOLM_SIGNAL.new")};
        const RESULT_STATUS status = bed.Open(params);
        if (!preemptive) {
            EXPECT_EQ(StatusText(status), "10001:1");
            EXPECT_EQ(bed.WallIds(), "7,8,9");
            EXPECT_EQ(bed.Ledger(), ledgerBefore);
            continue;
        }
        EXPECT_EQ(StatusText(status), "10001:0");
        // Window 9 was released for the search first and took its channel back; 8 gave its output before the
        // operator's own 7 was asked.
        EXPECT_EQ(bed.WallIds(), "7,9,1");
        EXPECT_EQ(bed.Ledger(), "1:1,2:1,3:1");
        // One open, for window 1, and one close, for window 8.
        EXPECT_EQ(bed.MessageCodes(), (std::vector<uint32_t>{MESSAGE_OPEN_WINDOW, MESSAGE_CLOSE_WINDOW}));
    }
}

TEST(OpenWallWindowsTest, ReplacedProcessorWindowsCloseEarlyUnlessProcOpenCloseLetsThemWait)
{
    for (const bool procOpenClose : {false, true}) {
        SCOPED_TRACE(procOpenClose);
        B bed(procOpenClose ? B::Item("Proc-Open-Close", "true") : "");
        bed.PutOnWall(5, WT_DSP, kOpenBottomRight, {B::RoadOf("KOLM_SIGNAL.old", B::kP2, 1, 2)}, "KOLM_CLIENT.x");
        bed.Route("KOLM_SIGNAL.new", B::kP1, 2, 1);
        std::list<INNER_CREATE_WND_PARAM> params{B::Param(WT_DSP, kOpenBottomLeft, "KOLM_SIGNAL.new")};
        // Window 5 on P2 is named as replaced by the new window on P1.
        std::set<int> replaced{5};
        EXPECT_EQ(StatusText(bed.Open(params, replaced)), "10001:0");
        EXPECT_EQ(bed.WallIds(), "1");
        const std::vector<std::string> calls = bed.Calls({"OpenWindow", "CloseWindow"});
        ASSERT_EQ(calls.size(), 2u);
        // The default closes window 5 before opening the new one, while Proc-Open-Close opens
        // first; rfind at position 0 checks the call's prefix.
        EXPECT_EQ(calls.front().rfind(procOpenClose ? "OpenWindow" : "CloseWindow", 0), 0u) << calls.front();
        EXPECT_EQ(bed.Ledger(), "1:1");
    }
}

TEST(OpenWallWindowsTest, DeletingADeviceClosesTheWindowsUsingIt)
{
    B bed;
    bed.Route("KOLM_SIGNAL.s", B::kP1, 1, 1);
    std::list<INNER_CREATE_WND_PARAM> params{B::Param(WT_DSP, kOpenBottomLeft, "KOLM_SIGNAL.s")};
    ASSERT_EQ(StatusText(bed.Open(params)), "10001:0");
    // Cleared so that only messages from the device removal are counted.
    bed.bed.fakes.broadcaster->posted.clear();
    // Dropping processor P1 removes window 1, which used it, and releases its route.
    bed.wall->DropWindowsOfResources({MakeProcessor(B::kP1, "Velmora Quil", 1, 1)});
    EXPECT_EQ(bed.WallIds(), "");
    EXPECT_EQ(bed.MessageCodes(), std::vector<uint32_t>{MESSAGE_CLOSE_WINDOW});
    EXPECT_EQ(bed.Ledger(), "");
}

TEST(OpenWallWindowsTest, ASceneReplacesTheWindowsOfItsClosedTypesAndItsWindowsCarryItsId)
{
    B bed;
    bed.PutOnWall(5, WT_LSP, kOpenTopLeft, {B::RoadOf("KOLM_SIGNAL.old", B::kC0, 1, 1)}, "KOLM_CLIENT.x");
    bed.Route("KOLM_SIGNAL.new", B::kP1, 2, 2);
    MODE_RESOURCE mode;
    mode.oid = "KOLM_MODE.m1";
    // Window 5 is WT_LSP, the scene's closed type, so it is closed while the scene's DSP window
    // opens with id 1.
    mode.closedwndtype = {WT_LSP};
    MODE_WINDOW& window = mode.window.emplace_back();
    window.type = WT_DSP;
    window.wndrect = kOpenBottomLeft;
    window.spathroad.push_back(MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.new", RT_SIGNAL, 0), SPATH_ENDPOINT{}));
    {
        std::shared_lock guard(bed.wall->Lock());
        WND_STATUSTREE_LIST results;
        WND_STATUSTREE_LIST closed;
        EXPECT_EQ(StatusText(bed.wall->ApplyMode(mode, bed.user, {}, results, closed)), "10001:0");
    }
    EXPECT_EQ(bed.WallIds(), "1");
    std::vector<uint32_t> codes = bed.MessageCodes();
    // Sorted because the test does not fix the order of open and close.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<uint32_t>{MESSAGE_OPEN_WINDOW, MESSAGE_CLOSE_WINDOW}));
    EXPECT_EQ(bed.wall->Windows().Windows().front()->sceneid, "KOLM_MODE.m1");
}

} // namespace

namespace {

TEST(OpenWallWindowsTest, TheManagerAppliesASceneOfAnUnknownWallToItsFirstWall)
{
    B bed;
    bed.Route("KOLM_SIGNAL.s", B::kP1, 1, 1);
    MODE_RESOURCE mode;
    mode.oid = "KOLM_MODE.m1";
    mode.wallid = "KOLM_VWALL.unknown";
    MODE_WINDOW& window = mode.window.emplace_back();
    window.type = WT_DSP;
    window.wndrect = kOpenBottomLeft;
    window.spathroad.push_back(MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.s", RT_SIGNAL, 0), SPATH_ENDPOINT{}));

    // The manager has no wall yet, so the scene opens nothing and no route is taken.
    bed.bed.multiWall.ApplyMode(mode);
    EXPECT_EQ(bed.Ledger(), "");

    // Once the bed's wall is added, the scene's unknown wall id falls to that first wall, which
    // opens window 1.
    bed.bed.multiWall.OnWallsAdded({bed.wall->GetWallResource()});
    bed.bed.multiWall.ApplyMode(mode);
    const std::shared_ptr<CWall> first = bed.bed.multiWall.GetWall(B::kWall);
    ASSERT_TRUE(first);
    std::shared_lock guard(first->Windows().Lock());
    EXPECT_EQ(IdsOf(first->Windows().Windows()), "1");
    EXPECT_EQ(bed.Ledger(), "1:1");
}

} // namespace
