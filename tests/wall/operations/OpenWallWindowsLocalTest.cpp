/*
 * Tests OpenWallWindowsLocal and ReplaceWindowsById on a COpenWallBed, where windows are opened or
 * replaced under ids the caller names rather than fresh ones. Each test puts windows on the wall,
 * routes signals through the fake finder, and runs the operation with the wall's lock held shared.
 * It then checks the overall status, each per-id result, the ids left on the wall, the route
 * ledger, the broadcast message codes and the finder's journal. The grid cases show a picture
 * taking the cell of the source named by the request's tail text, and a refused picture leaving
 * the window and its roads as they were.
 */
#include "core/messages/MessageCodes.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "spath/graph/SignalTypes.h"
#include "wall/operations/WallOpen.h"
#include "wall/operations/WindowResourceSteps.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/OpenWallBed.h"
#include "wall/support/WallResources.h"
#include "wall/support/WindowBuilders.h"

#include <gtest/gtest.h>

#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace {

using B = COpenWallBed;
constexpr WND_RECT kLocalBottomLeft{0, 100, 100, 100};

// Joins results as space-separated "handle=status" and adds "+window" when a result carries a
// window, so a test can tell results that name only an id from those that return a window.
std::string LocalResultsText(const WND_STATUSTREE_LIST& results)
{
    std::string text;
    for (const auto& result : results)
        text += (text.empty() ? "" : " ") + std::to_string(result->handle) + "=" + StatusText(result->status) +
                (result->window ? "+window" : "");
    return text;
}

// Builds a request for window id with one road that starts at the signal as an RT_SIGNAL endpoint
// and has an empty target; the tail goes into extratext, which the grid tests use to name the
// picture to replace.
WND_SOURCE_PARAM Request(int id, const std::string& signal, const std::string& tail = "")
{
    WND_SOURCE_PARAM request;
    request.wndid = id;
    request.spathroad.push_back(MakeTypedRoad(MakeEndpoint(signal, RT_SIGNAL, 0), SPATH_ENDPOINT{}));
    request.extratext = tail;
    return request;
}

// Window 3, a 2 x 2 grid on P1 showing the signals s1 to s<pictures> straight from their sources, and the IP-video
// signal "cam".
INNER_ZOLT_WINDOW& PutGridWithCamera(B& bed, int pictures)
{
    std::list<SPATH_ROAD> roads;
    for (int picture = 1; picture <= pictures; ++picture) {
        SPATH_ROAD& road =
            roads.emplace_back(B::RoadOf("KOLM_SIGNAL.s" + std::to_string(picture), B::kP1, picture, picture));
        road.routing.clear();
    }
    INNER_ZOLT_WINDOW& grid = bed.PutOnWall(3, WT_DNP, kLocalBottomLeft, roads, "KOLM_CLIENT.x");
    // Two rows and two columns give four cells, so four pictures fill the grid and three leave one
    // cell free; the refusal test relies on both cases.
    grid.rowscreen = 2;
    grid.columnscreen = 2;
    auto camera = MakeSignal("KOLM_SIGNAL.cam");
    camera->output = ST_IPVIDEO;
    bed.bed.Put(camera);
    return grid;
}

// Each road's source as "oid:type".
std::vector<std::string> Sources(const std::list<SPATH_ROAD>& roads)
{
    std::vector<std::string> sources;
    for (const SPATH_ROAD& road : roads)
        sources.push_back(road.src.oid + ":" + std::to_string(road.src.type));
    return sources;
}

// Holds the wall's lock in shared mode for the whole call, as every local open in these tests
// does; results accumulate in bed.results.
RESULT_STATUS OpenLocal(B& bed, const std::list<WND_SOURCE_PARAM>& requests)
{
    std::shared_lock guard(bed.wall->Lock());
    return OpenWallWindowsLocal(*bed.wall, requests, bed.results);
}

TEST(OpenWallWindowsLocalTest, UnknownLockedAndHiddenWindowsAreRefusedByIdAlone)
{
    B bed;
    bed.PutOnWall(1, WT_DSP, kLocalBottomLeft, {B::RoadOf("KOLM_SIGNAL.a", B::kP1, 1, 1)}, "KOLM_CLIENT.x").style =
        WINDOW_STYLE_SHOWN | WINDOW_STYLE_LOCKED;
    bed.PutOnWall(2, WT_DSP, kLocalBottomLeft, {B::RoadOf("KOLM_SIGNAL.b", B::kP1, 2, 2)}, "KOLM_CLIENT.x").style =
        WINDOW_STYLE_ACTIVE;
    // Id 9 is not on the wall, 1 is locked and 2 is active but not shown; all three get their own
    // status, none carries a window, and the overall status is 10001:1.
    EXPECT_EQ(StatusText(OpenLocal(bed, {Request(9, "KOLM_SIGNAL.s"), Request(1, "KOLM_SIGNAL.s"),
                                         Request(2, "KOLM_SIGNAL.s")})),
              "10001:1");
    EXPECT_EQ(LocalResultsText(bed.results), "9=10001:3001 1=10001:3000 2=10001:3013");
    EXPECT_EQ(bed.WallIds(), "1,2");
    // Both existing windows still hold their routes, since refused requests release nothing.
    EXPECT_EQ(bed.Ledger(), "1:1,2:1");
}

TEST(OpenWallWindowsLocalTest, ANewSourceReplacesTheWindowUnderItsId)
{
    B bed;
    bed.PutOnWall(4, WT_DSP, kLocalBottomLeft, {B::RoadOf("KOLM_SIGNAL.old", B::kP1, 1, 1)}, "KOLM_CLIENT.x");
    bed.Route("KOLM_SIGNAL.new", B::kP1, 2, 2);
    // Window 4 is replaced under the same id: it now shows the new signal, and the ledger keeps
    // only the new road's entry because the old road was released.
    EXPECT_EQ(StatusText(OpenLocal(bed, {Request(4, "KOLM_SIGNAL.new")})), "10001:0");
    EXPECT_EQ(LocalResultsText(bed.results), "4=10001:0+window");
    EXPECT_EQ(bed.WallIds(), "4");
    EXPECT_EQ(bed.wall->Windows().Windows().front()->spathroad.front().src.oid, "KOLM_SIGNAL.new");
    EXPECT_EQ(bed.Ledger(), "2:1");
    // The replacement stands for the old window's close.
    EXPECT_EQ(bed.MessageCodes(), std::vector<uint32_t>{MESSAGE_REPLACED_WINDOW});
}

TEST(OpenWallWindowsLocalTest, AFullGridWindowTakesANewPictureOnlyInThePlaceOfTheTailTextsSource)
{
    // With no tail the full grid has no free cell, so s2 stays in the second cell and no processor
    // or finder call is made; with tail s2 the camera takes s2's cell.
    for (const std::string tail : {"", "KOLM_SIGNAL.s2"}) {
        SCOPED_TRACE(tail);
        B bed;
        PutGridWithCamera(bed, 4);

        OpenLocal(bed, {Request(3, "KOLM_SIGNAL.cam", tail)});
        // Holds the window list's lock shared while reading the window's roads.
        std::shared_lock guard(bed.wall->Windows().Lock());
        ASSERT_EQ(bed.WallIds(), "3");
        const std::list<SPATH_ROAD>& now = bed.wall->Windows().Windows().front()->spathroad;
        ASSERT_EQ(now.size(), 4u);
        EXPECT_EQ(std::next(now.begin())->src.oid, tail.empty() ? "KOLM_SIGNAL.s2" : "KOLM_SIGNAL.cam");
        EXPECT_EQ(bed.Calls({"OpenWindowEx"}).size(), tail.empty() ? 0u : 1u);
        // The tail text's road is released and the camera's occupied through the finder's list entries.
        const std::vector<std::string> entries{"SPathReleaseRoutes release 1 -", "SPathOccupyRoutes occupy 1 record"};
        EXPECT_EQ(JournalLinesWith(bed.bed.fakes.journal, "SPath"), tail.empty() ? std::vector<std::string>{} : entries);
    }
}

// A processor without a driver refuses the picture: the grid window stays on the wall as it was, with its own
// pictures' roads held again, and the camera's roads, taken before the processor answered, are let go.
TEST(OpenWallWindowsLocalTest, APictureTheProcessorRefusesLeavesTheGridWindowAsItWas)
{
    // Each case gives the tail text, the number of pictures, and the SPath journal lines expected
    // in order.
    const struct {
        const char* what;
        std::string tail;
        int pictures;
        std::vector<std::string> finderCalls;
    } cases[] = {
        {"in the place of the tail text's source", "KOLM_SIGNAL.s2", 4,
            {"SPathReleaseRoutes release 1 -", "SPathOccupyRoutes occupy 1 record", "SPathReleaseRoutes release 1 -",
                "SPathOccupyRoutes occupy 1 -"}},
        {"in a free cell", "", 3, {"SPathOccupyRoutes occupy 1 record", "SPathReleaseRoutes release 1 -"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        B bed;
        const std::list<SPATH_ROAD> roads = PutGridWithCamera(bed, c.pictures).spathroad;
        // Gives P1's fake processor a non-zero status, so the one OpenWindowEx call is refused.
        bed.bed.fakes.processors->processorStatuses[B::kP1] = RESULT_STATUS(MODULE_SERVER, 0x1001);

        EXPECT_EQ(StatusText(OpenLocal(bed, {Request(3, "KOLM_SIGNAL.cam", c.tail)})), "10001:1");
        ASSERT_EQ(bed.Calls({"OpenWindowEx"}).size(), 1u);
        std::shared_lock guard(bed.wall->Windows().Lock());
        ASSERT_EQ(bed.WallIds(), "3");
        const INNER_ZOLT_WINDOW& now = *bed.wall->Windows().Windows().front();
        // The window's sources match the roads it had before the call, in the same order.
        EXPECT_EQ(Sources(now.spathroad), Sources(roads));
        EXPECT_TRUE(now.flagA) << "it holds its channels";
        // With the tail the journal shows s2's road released, the camera's occupied, then both
        // undone; in the free cell only the camera's road is occupied and then released.
        EXPECT_EQ(JournalLinesWith(bed.bed.fakes.journal, "SPath"), c.finderCalls);
    }
}

TEST(OpenWallWindowsLocalTest, ReplacingByIdRefusesUnknownAndLockedWindows)
{
    B bed;
    bed.PutOnWall(5, WT_DSP, kLocalBottomLeft, {B::RoadOf("KOLM_SIGNAL.a", B::kP1, 1, 1)}, "KOLM_CLIENT.x").style =
        WINDOW_STYLE_LOCKED;
    // Window 9 is not on the wall and window 5 is locked, yet both are handed to the replacement.
    INNER_CREATE_WND_PARAM unknown = B::Param(WT_DSP, kLocalBottomLeft, "KOLM_SIGNAL.a");
    unknown.wndid = 9;
    OPEN_PARAM_LIST params{{&unknown, {}}};
    std::set<int> replaced{5};
    WORKING_SET_LIST built;
    WORKING_SET_LIST early;
    WORKING_SET_LIST late;
    {
        // ReplaceWindowsById runs with the window list locked exclusively and then the finder
        // locked, in that order.
        std::unique_lock guard(bed.wall->Windows().Lock());
        std::lock_guard finderGuard(*bed.bed.fakes.finder);
        ReplaceWindowsById(*bed.wall, params, replaced, built, bed.results, early, late, false);
    }
    // Both refusals come back with a window; params is emptied and no working set is filled, so
    // nothing reaches a processor and window 5 keeps its route.
    EXPECT_EQ(LocalResultsText(bed.results), "5=10001:3000+window 9=10001:3001+window");
    EXPECT_TRUE(params.empty());
    EXPECT_TRUE(early.empty() && late.empty() && built.empty());
    EXPECT_EQ(bed.WallIds(), "5");
    EXPECT_EQ(bed.Ledger(), "1:1");
}

} // namespace
