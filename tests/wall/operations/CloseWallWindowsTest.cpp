/*
 * Tests CloseWallWindows, which closes the listed windows of a wall, or all of them when the id
 * set is empty, against a bed of fake devices. CloseBed starts a manager with two walls, seeds
 * their processors and windows, then empties the journal and the broadcaster so each test sees
 * only what the close caused. Put first occupies a window's routes in the fake path finder and
 * then adds it under the list's lock. Close calls CloseWallWindows under a shared wall lock, the
 * way a caller holds it. Assertions read the journal (Calls), the posted messages (Posted), the
 * per-window results and the use count of matrix outputs (Ledger).
 */
#include "wall/windows/WindowClose.h"

#include "core/ServerConfigScope.h"
#include "core/options/SysOptMgr.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/CapturingBroadcaster.h"
#include "wall/support/FakePathFinder.h"
#include "wall/support/OfflineDebugScope.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"
#include "wall/walls/MultiWall.h"
#include "wall/windows/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kWall = "KOLM_VWALL.w1";
const std::string kOtherWall = "KOLM_VWALL.w2";
// P1 serves wall w1 alone; P2 serves both walls, and a window of w2 uses it.
const std::string kOwnProcessor = "KOLM_PROCESSOR.P1";
const std::string kSharedProcessor = "KOLM_PROCESSOR.P2";
// Its model has no close-all.
const std::string kPlainProcessor = "KOLM_PROCESSOR.P3";
const std::string kMatrix = "KOLM_MATRIX.m";
// Status the tests expect from a close in which nothing failed; device statuses from cube-wide and
// processor-wide closes are compared with it too.
constexpr RESULT_STATUS kCloseOk(MODULE_SERVER, 0);

// The processor shows the wall's first cell.
WALL_PROC_AREA Area(const std::string& processor)
{
    // Only cell 0,0 with an empty output list, so the wall's three processors differ only by oid.
    return {processor, {0, 0}, {0, 0}, {}};
}

// The window's road passes the matrix on output id, so the ledger counts it.
WINDOW_PTR WindowTo(int id, int type, const SPATH_ENDPOINT& destination)
{
    WINDOW_PTR window = MakeWindow(id);
    window->type = type;
    // The handle is what cube calls name: window 5 gets 105, seen as "CloseLspWnd KOLM_VWALL.w1
    // 105 0,1".
    window->devhandle = 100 + id;
    // One road, signal to destination, through one matrix hop whose output equals the window id,
    // so Ledger(id) counts exactly this window.
    window->spathroad.push_back(MakeTypedRoad(MakeEndpoint("KOLM_SIGNAL.s", RT_SIGNAL, -1), destination,
                                              {MakeTypedHop(kMatrix, RT_MATRIX, 1, id)}));
    return window;
}

// On the cube in row 0, column 1.
WINDOW_PTR CubeWindow(int id)
{
    return WindowTo(id, WT_LSP, MakeEndpoint("KOLM_UNITWND.c1", RT_UNITWND, 0x00010003));
}

WINDOW_PTR CloseProcessorWindow(int id, const std::string& processor)
{
    // Processor windows are WT_DSP and end on channel 1 of the given processor.
    return WindowTo(id, WT_DSP, MakeEndpoint(processor, RT_PROCESSOR, 1));
}

// "<handle> <status>" per result.
std::vector<std::string> ResultsText(const WND_STATUSTREE_LIST& results)
{
    std::vector<std::string> texts;
    for (const auto& result : results)
        texts.push_back(std::to_string(result->handle) + " " + StatusText(result->status));
    return texts;
}

// Two walls of one manager over the fakes; the manager's options go into the process-wide option manager, which
// is left empty.
class CloseBed {
public:
    // Several tests build more than one CloseBed in a loop, so the process-wide option manager and
    // the share option are reset each time to keep one run from leaking into the next.
    ~CloseBed()
    {
        CSysOptMgr::GetInstance().Clear();
        APShareProtocolOption().reset();
    }

    // The manager starts with the walls named in "DisableClearCubeWall" and holds walls w1 (P1, P2, P3) and w2
    // (P2); w2 shows a window through P2. Only what follows the start is journaled and posted.
    void Start(const std::string& notCleared = "")
    {
        // With no wall given, the config holds an empty config element and no DisableClearCubeWall
        // item at all.
        const std::string item =
            notCleared.empty() ? ""
                               : "<item oid=\"DisableClearCubeWall\"><wall><item>" + notCleared + "</item></wall></item>";
        // The file is written before Init, which the cases rely on: listing w1 here is what
        // removes the cube-wide close in the later tests.
        WriteFileBytes(config_.File(), "<serverconfig><config>" + item + "</config></serverconfig>");
        ASSERT_TRUE(bed_.multiWall.Init().Succeeded());
        // In the first test P1 and P3 get CloseAllWindows while P2 does not, since w2 also uses
        // P2.
        for (const auto& [oid, model] : {std::pair{kOwnProcessor, "Velmora Nuv6200"}, {kSharedProcessor, "VELMORA NUV"},
                                         {kPlainProcessor, "Velmora Bex5000"}})
            bed_.Put(MakeProcessor(oid, model, 1, 1));
        auto wall = MakeWallResource(kWall, 1, 2);
        wall->pro = {Area(kOwnProcessor), Area(kSharedProcessor), Area(kPlainProcessor)};
        auto other = MakeWallResource(kOtherWall, 1, 2);
        other->pro = {Area(kSharedProcessor)};
        for (const auto& resource : {wall, other}) {
            bed_.Put(resource);
            // Added tells the manager about each wall, which creates the walls that Wall() then
            // finds.
            bed_.fakes.resources->Added(resource);
        }
        // Window 50 on w2 keeps P2 in use elsewhere, which is what makes P2 shared rather than
        // owned by w1.
        Put(kOtherWall, CloseProcessorWindow(50, kSharedProcessor));
        // Start's own setup calls would otherwise appear in every expectation, so the journal, the
        // posted list and the post counter are emptied last.
        bed_.fakes.journal.clear();
        bed_.fakes.broadcaster->posted.clear();
        bed_.fakes.broadcaster->postCalls = 0;
    }

    CWall& Wall(const std::string& oid = kWall) { return *bed_.multiWall.GetWall(oid); }

    // The window joins the wall holding its channels in the ledger.
    void Put(const std::string& wallId, WINDOW_PTR window)
    {
        // Routes are occupied before the add so Ledger reports the window's output as held;
        // closing must then give it back.
        bed_.fakes.finder->OccupyRoutes1(window->spathroad, nullptr, false);
        std::unique_lock guard(Wall(wallId).Windows().Lock());
        Wall(wallId).Windows().AddWindow(std::move(window));
    }

    RESULT_STATUS Close(std::set<int> ids = {})
    {
        std::shared_lock guard(Wall().Lock());
        // An empty ids set closes every window; ids is passed by reference and may be changed by
        // the call.
        return CloseWallWindows({}, {}, Wall(), ids, results_);
    }

    // The journal lines that begin with one of the words.
    std::vector<std::string> Calls(std::initializer_list<std::string> words) const
    {
        return JournalCalls(bed_.fakes.journal, words);
    }

    // "clear <wall> <types>" and "close <window id>" in the order posted.
    std::vector<std::string> Posted() const
    {
        std::vector<std::string> texts;
        for (const VMSG_PTR& message : bed_.fakes.broadcaster->posted) {
            // Messages of other types are skipped, so Posted shows only clears and closes.
            if (const auto* clear = dynamic_cast<const MSG_CLEAR_WND*>(message.get())) {
                std::string types;
                for (int type : clear->types)
                    types += (types.empty() ? "" : ",") + std::to_string(type);
                // Every clear message must carry this code; a different code fails the test
                // wherever Posted is called.
                EXPECT_EQ(clear->code, 0x10207u);
                texts.push_back("clear " + clear->wallid + " " + types);
            } else if (const auto* close = dynamic_cast<const MSG_CLOSE_WND*>(message.get())) {
                texts.push_back("close " + std::to_string(close->wndid));
            }
        }
        return texts;
    }

    // Use count of the matrix output; for windows built by WindowTo the output equals the window
    // id.
    int Ledger(int output) const { return bed_.fakes.finder->UseCount(kMatrix, output); }

    ServerConfigScope config_;
    CWallTestBed bed_;
    WND_STATUSTREE_LIST results_;
};

// TEST_F tests use the fixture's own CloseBed; looped cases build a fresh one per case to start
// with a different config.
class CloseWallWindowsTest : public ::testing::Test, protected CloseBed {};

TEST_F(CloseWallWindowsTest, ClosingAllOfAnEmptyWallClearsItsCubesUnlessListedAndTheProcessorsItAloneUses)
{
    const struct {
        const char* listed;
        std::vector<std::string> cubeCalls;
        const char* types;
    } cases[] = {{"", {"CloseAllLspWnd KOLM_VWALL.w1"}, "1,2,3,4,6"}, {"KOLM_VWALL.w1", {}, "2,3,4,6"}};
    for (const auto& clearCase : cases) {
        CloseBed test;
        test.Start(clearCase.listed);

        EXPECT_EQ(test.Close(), kCloseOk);

        EXPECT_EQ(test.Calls({"CloseAllLspWnd", "CloseLspWnd"}), clearCase.cubeCalls) << clearCase.listed;
        // Three batch pairs are journaled; only the first holds calls, one CloseAllWindows each
        // for P1 and P3, and none for the shared P2.
        EXPECT_THAT(test.Calls({"BeginBatch", "CloseAllWindows", "CloseWindow", "EndBatch"}),
                    ElementsAre("BeginBatch", "CloseAllWindows " + kOwnProcessor, "CloseAllWindows " + kPlainProcessor,
                                "EndBatch 1", "BeginBatch", "EndBatch 1", "BeginBatch", "EndBatch 1"));
        EXPECT_THAT(test.Posted(), ElementsAre(std::string("clear KOLM_VWALL.w1 ") + clearCase.types));
        EXPECT_EQ(test.bed_.fakes.broadcaster->postCalls, 1u);
        // An empty wall yields no per-window result, only the clear message.
        EXPECT_THAT(test.results_, IsEmpty());
    }
}

TEST_F(CloseWallWindowsTest, ALockedWindowStaysWhileTheOthersCloseInOnePost)
{
    Start();
    for (int id : {1, 2, 3})
        Put(kWall, CubeWindow(id));
    // Windows keep insertion order, so back() is window 3.
    Wall().Windows().Windows().back()->style = WINDOW_STYLE_SHOWN | WINDOW_STYLE_LOCKED;

    EXPECT_EQ(Close(), kCloseOk);

    // The locked window's result comes first, followed by the closed windows in list order.
    EXPECT_THAT(ResultsText(results_), ElementsAre("3 10001:3000", "1 10001:0", "2 10001:0"));
    EXPECT_THAT(Posted(), ElementsAre("clear KOLM_VWALL.w1 2,3,4,6", "close 1", "close 2"));
    // The clear and both closes go out in a single post call.
    EXPECT_EQ(bed_.fakes.broadcaster->postCalls, 1u);
    EXPECT_EQ(IdsOf(Wall().Windows().Windows()), "3");
    // A cube window is left, so the closed ones are closed one by one.
    EXPECT_THAT(Calls({"CloseAllLspWnd", "CloseLspWnd"}),
                ElementsAre("CloseLspWnd KOLM_VWALL.w1 101 0,1", "CloseLspWnd KOLM_VWALL.w1 102 0,1"));
}

TEST_F(CloseWallWindowsTest, AnIdWithoutAWindowMakesTheClosePartial)
{
    Start();
    Put(kWall, CubeWindow(5));
    Put(kWall, CubeWindow(6));

    std::set<int> ids{5, 99};
    {
        std::shared_lock guard(Wall().Lock());
        // Status 1 marks a partial close: window 5 closed, while 99 matched no window.
        EXPECT_EQ(CloseWallWindows({}, {}, Wall(), ids, results_), RESULT_STATUS(MODULE_SERVER, 1));
    }

    EXPECT_THAT(ResultsText(results_), ElementsAre("99 10001:3001", "5 10001:0"));
    // On return the set holds only the id that could not be closed.
    EXPECT_THAT(ids, ElementsAre(99));
    EXPECT_THAT(Posted(), ElementsAre("close 5"));
    EXPECT_EQ(IdsOf(Wall().Windows().Windows()), "6");
}

TEST_F(CloseWallWindowsTest, TheLastCubeWindowIsClosedByOneCubeWideCloseUnlessTheWallIsListed)
{
    for (const char* listed : {"", "KOLM_VWALL.w1"}) {
        CloseBed test;
        test.Start(listed);
        test.Put(kWall, CubeWindow(5));

        EXPECT_EQ(test.Close({5}), kCloseOk);

        // An empty listed string means the wall is not exempt, so its last cube window goes by the
        // cube-wide close.
        const bool wide = *listed == '\0';
        EXPECT_THAT(test.Calls({"CloseAllLspWnd", "CloseLspWnd"}),
                    ElementsAre(wide ? "CloseAllLspWnd KOLM_VWALL.w1" : "CloseLspWnd KOLM_VWALL.w1 105 0,1"));
        const std::list<STATUS_NODE>& devices = test.results_.front()->statustree;
        ASSERT_FALSE(devices.empty());
        // The device status shows which path ran: kCloseOk for the cube-wide close, a cube status
        // for the per-window close.
        EXPECT_EQ(devices.front().status, wide ? kCloseOk : RESULT_STATUS(MODULE_CUBESDK, 0)) << listed;
        EXPECT_THAT(test.Posted(), ElementsAre("close 5"));
    }
}

TEST_F(CloseWallWindowsTest, AProcessorOfThisWallAloneIsClearedWholeAndASharedOneWindowByWindow)
{
    Start();
    // Both processors report success; P3 has no status set here and holds no window in this test.
    bed_.fakes.processors->closeStatuses = {{kOwnProcessor, kCloseOk}, {kSharedProcessor, kCloseOk}};
    Put(kWall, CloseProcessorWindow(5, kOwnProcessor));
    Put(kWall, CloseProcessorWindow(6, kOwnProcessor));
    Put(kWall, CloseProcessorWindow(7, kSharedProcessor));

    EXPECT_EQ(Close(), kCloseOk);

    // P1 serves only w1, so one CloseAllWindows covers windows 5 and 6; P2 is also used by w2, so
    // only window 7 is closed, by its handle 107.
    EXPECT_THAT(Calls({"CloseAllWindows", "CloseWindow"}),
                ElementsAre("CloseAllWindows " + kOwnProcessor, "CloseWindow " + kSharedProcessor + " 107"));
    EXPECT_THAT(ResultsText(results_), ElementsAre("5 10001:0", "6 10001:0", "7 10001:0"));
    EXPECT_THAT(Wall().Windows().Windows(), IsEmpty());
}

TEST_F(CloseWallWindowsTest, ClosedWindowsGiveTheirChannelsBackAndFailedOnesReturnToTheEndHoldingTheirs)
{
    Start();
    Put(kWall, CloseProcessorWindow(5, kPlainProcessor));
    Put(kWall, CubeWindow(6));
    WINDOW_PTR preview = WindowTo(7, WT_PREVIEW, MakeEndpoint("KOLM_MDEVICE.d", RT_MDEVICE, 1));
    preview->flagA = false;
    Put(kWall, std::move(preview));
    Put(kWall, CubeWindow(8));
    // Window 6's output is held before the close, so the drop to 0 afterwards shows the release.
    ASSERT_EQ(Ledger(6), 1);

    std::set<int> ids{5, 6, 7};
    {
        std::shared_lock guard(Wall().Lock());
        EXPECT_EQ(CloseWallWindows({}, {}, Wall(), ids, results_), RESULT_STATUS(MODULE_SERVER, 1));
    }

    // Window 6 closes, window 5 fails on P3, whose model has no close-all, and the preview 7 fails
    // with its own status; the partial close returns status 1.
    EXPECT_THAT(ResultsText(results_), ElementsAre("6 10001:0", "5 10001:1001", "7 10001:3004"));
    EXPECT_EQ(Ledger(6), 0);
    EXPECT_EQ(Ledger(5), 1);
    // Only the closed window releases its controllers, for output 6 of the matrix.
    EXPECT_THAT(Calls({"ReleaseControllers"}), ElementsAre("ReleaseControllers 6 KOLM_MATRIX.m:6=1;"));
    // Failed windows are appended after the untouched window 8, in the order they failed.
    EXPECT_EQ(IdsOf(Wall().Windows().Windows()), "8,5,7");
    for (const WINDOW_PTR& window : Wall().Windows().Windows())
        EXPECT_TRUE(window->flagA) << window->id;
    EXPECT_THAT(Posted(), ElementsAre("close 6"));
}

TEST_F(CloseWallWindowsTest, AWallSetUpWithOtherColumnsIsClearedWithOneMessage)
{
    Start();
    Put(kWall, CubeWindow(5));
    Put(kWall, CloseProcessorWindow(6, kOwnProcessor));
    auto changed = MakeWallResource(kWall, 1, 3);
    changed->pro = {Area(kOwnProcessor), Area(kSharedProcessor)};

    // A new column count on a wall that still holds windows clears the whole wall.
    bed_.fakes.resources->Modified(changed);

    // P1 is cleared whole and the cubes with one cube-wide close; no per-window close is made.
    EXPECT_THAT(Calls({"CloseAllWindows", "CloseAllLspWnd", "CloseLspWnd", "CloseWindow"}),
                ElementsAre("CloseAllWindows " + kOwnProcessor, "CloseAllLspWnd KOLM_VWALL.w1"));
    EXPECT_THAT(Posted(), ElementsAre("clear KOLM_VWALL.w1 1,2,3,4,6"));
    EXPECT_THAT(Wall().Windows().Windows(), IsEmpty());
    // Both windows' matrix outputs are released by the clear.
    EXPECT_EQ(Ledger(5), 0);
    EXPECT_EQ(Ledger(6), 0);
}

// The walls' own neighbours, offline, but for the resources; each thread puts a window through the shared
// processor on its wall and closes all windows of it, while the other wall's list is held by the other thread.
TEST(CloseWallWindowsThreadTest, TwoWallsSharingAProcessorCloseAllTheirWindowsAtOnceAndAlwaysFinish)
{
    // Only the resource neighbour is a fake; the rest are the bound neighbours, run offline.
    OfflineDebugScope offline;
    FakeWallNeighbours fakes;
    WALL_NEIGHBOURS neighbours = BoundWallNeighbours();
    neighbours.resources = fakes.resources;
    CMultiWall multiWall(neighbours);
    fakes.resources->Put(MakeProcessor(kSharedProcessor, "Velmora Nuv", 1, 1));
    std::list<ZOLT_RESOURCE_PTR> walls;
    for (const std::string& oid : {kWall, kOtherWall}) {
        auto wall = MakeWallResource(oid, 1, 2);
        wall->pro = {Area(kSharedProcessor)};
        walls.push_back(wall);
    }
    multiWall.OnWallsAdded(walls);

    const auto closeRepeatedly = [&multiWall](const std::string& wallId) {
        CWall& wall = *multiWall.GetWall(wallId);
        // Each round adds window `round` and then closes all windows; the shared wall lock spans
        // both steps, and the list lock is held only for the add.
        for (int round = 0; round < 1000; ++round) {
            std::shared_lock wallGuard(wall.Lock());
            {
                std::unique_lock listGuard(wall.Windows().Lock());
                wall.Windows().AddWindow(CloseProcessorWindow(round, kSharedProcessor));
            }
            std::set<int> ids;
            WND_STATUSTREE_LIST results;
            CloseWallWindows({}, {}, wall, ids, results);
        }
    };
    std::thread first(closeRepeatedly, kWall);
    std::thread second(closeRepeatedly, kOtherWall);
    first.join();
    second.join();

    // Both lists end empty, so every round closed its window; the joins returning shows neither
    // thread blocked for good.
    for (const std::string& oid : {kWall, kOtherWall})
        EXPECT_THAT(multiWall.GetWall(oid)->Windows().Windows(), IsEmpty()) << oid;
}

} // namespace
