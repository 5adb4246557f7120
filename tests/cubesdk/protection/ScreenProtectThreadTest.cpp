/*
 * Runs the per-wall screen protection thread against a fake clock that records each event wait.
 * StartScreenProtect starts the thread, which sends a notice event, waits 600 s, runs an open list
 * on the whole wall or on chosen LCD cubes one at a time with a run wait after each, then sends an
 * end event. StopScreenProtect joins the thread, and a stop during a run step also sends a close
 * list to all cubes. Tests move the clock with Advance or let each wait end at its deadline, and
 * read back the events, which come through the second callback, together with the operation lists
 * each wall was sent.
 */
#include "core/CrashingChild.h"
#include "cubesdk/CubeWallStatuses.h"
#include "cubesdk/walls/CubeWallTest.h"

#include "cubesdk/protection/ScreenProtectConfig.h"
#include "cubesdk/protection/ScreenProtectThread.h"
#include "cubesdk/tables/TimeActions.h"
#include "cubesdk/walls/CubeSdkEvents.h"
#include "model/vocabulary/ResourceTypes.h"
#include "support/FakeClock.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace {

using namespace cube_wall_test;
using namespace std::chrono_literals;

using OPERATIONS = std::vector<std::pair<std::string, std::string>>;
using LIST = std::pair<std::string, OPERATIONS>; // target, operations
using WAITS = std::vector<std::chrono::milliseconds>;

// Actions of the event sent before the notice wait and of the event that ends every run that
// began.
const std::string kNotice = "AutoScreenProtect_AdvanceNotify";
const std::string kEnd = "AutoScreenProtect_End";

// The open list expected for a run, with its interval value and work mode.
OPERATIONS OpenList(const std::string& interval, const std::string& workMode = "LCD_ANTIAGING_WORKMODE_OSD")
{
    return {{"LCD_ANTIAGING", "LCD_ANTIAGING_OPEN"}, {"LCD_ANTIAGING_WORKMODE", workMode},
        {"LCD_ANTIAGING_INTERVAL", interval}};
}

// The list sent to the whole wall when a run step is stopped.
const OPERATIONS kCloseList{{"LCD_ANTIAGING", "LCD_ANTIAGING_CLOSE"},
    {"LCD_ANTIAGING_WORKMODE", "LCD_ANTIAGING_WORKMODE_OSD"}, {"LCD_ANTIAGING_INTERVAL", "0"}};

// Walls whose operation lists and SDK events are recorded; the clock's event waits end only when a test moves
// the clock (or lets them end at their deadlines).
class ScreenProtectThread : public CubeWallTest {
protected:
    void SetUp() override
    {
        CubeWallTest::SetUp();
        // Only the second callback hears the events; ended_ lets a test wait for the end event
        // from the protection thread.
        SetCubeSdkEventCallbacks(nullptr, [this](const DEVICE_CMD_RESULT& event, const std::string& text) {
            std::lock_guard lock(mutex_);
            events_.push_back(event);
            texts_.push_back(text);
            if (event.action == kEnd)
                ended_.Set();
        });
    }

    void TearDown() override
    {
        CubeWallTest::TearDown();
        // The callback captures this fixture, so it is cleared once the walls and their threads
        // are torn down.
        SetCubeSdkEventCallbacks(nullptr, nullptr);
    }

    // Builds the wall, observes its lists and gives its record the settings.
    CUBE_WALL_PTR Wall(const std::string& key, const std::vector<CUBE_UNIT_PARAM>& cubes, uint8_t rows,
        uint8_t columns, const AUTO_SCREEN_PROTECT& settings = {})
    {
        EXPECT_EQ(CreateCubeWall(key, rows, columns, cubes, {255, 255}), kDone);
        CUBE_WALL_PTR wall = FindCubeWall(key);
        *wall->ScreenProtect().record = settings;
        // Copied settings carry no wall id, so the wall's key is set after them.
        wall->ScreenProtect().record->wallid = key;
        // Lists are sent from the protection thread, so they are recorded under the mutex, keyed
        // by wall and with an empty target meaning the whole wall.
        wall->ObserveOperationLists([this, key](const std::string& target, const auto& operations) {
            OPERATIONS pairs;
            for (const CUBE_OPERATION_ITEM& operation : operations)
                pairs.emplace_back(operation.name, operation.value);
            std::lock_guard lock(mutex_);
            lists_[key].emplace_back(target, pairs);
        });
        return wall;
    }

    CUBE_WALL_PTR Wall2x2(const AUTO_SCREEN_PROTECT& settings = {})
    {
        // A 2 by 2 wall of QK7140 cubes, the model these tests count as LCD cubes.
        return Wall("W", Grid(2, 2, "QK7140", kCom3), 2, 2, settings);
    }

    // Starts the thread, lets every wait end at its deadline and joins it.
    void RunToEnd(CCubeWall& wall)
    {
        // Without this, each wait would last until a test moved the clock, and the run would never
        // reach its end.
        clock_.EndEventWaitsAtDeadline();
        StartScreenProtect(wall);
        // Waits up to 10 s for the end event before stopping, so the stop joins a finished thread.
        EXPECT_TRUE(ended_.Wait(10000));
        StopScreenProtect(wall.ScreenProtect());
    }

    std::vector<std::string> EventNames()
    {
        std::lock_guard lock(mutex_);
        std::vector<std::string> names;
        for (const DEVICE_CMD_RESULT& event : events_)
            names.push_back(event.action);
        return names;
    }

    std::vector<LIST> Lists(const std::string& key = "W")
    {
        std::lock_guard lock(mutex_);
        return lists_[key];
    }

    // Settings for the one-by-one mode, protectMode 2, limited to the given cube indices.
    static AUTO_SCREEN_PROTECT OneByOne(std::set<uint32_t> cubeindex)
    {
        AUTO_SCREEN_PROTECT settings;
        settings.protectMode = 2;
        settings.cubeindex = std::move(cubeindex);
        return settings;
    }

    FakeClock clock_;
    std::mutex mutex_;
    std::vector<DEVICE_CMD_RESULT> events_;
    std::vector<std::string> texts_;
    std::map<std::string, std::vector<LIST>> lists_;
    // Set by the callback when the end event comes and reset by tests before each run.
    CEvent ended_{true, false};
};

TEST_F(ScreenProtectThread, AllCubesAtOnceGetOneOpenListBetweenTheNoticeAndTheEnd)
{
    const struct {
        int32_t runTime;
        int32_t runMode;
        OPERATIONS open;
    } cases[] = {{60, 1, OpenList("1")}, {150, 2, OpenList("2", "LCD_ANTIAGING_WORKMODE_SIGNAL")},
        {59, 0, OpenList("0", "LCD_ANTIAGING_WORKMODE_SIGNAL")}};
    // Each case pairs a run time and run mode with the open list it must produce.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runTime);
        AUTO_SCREEN_PROTECT settings;
        settings.runTime = c.runTime;
        settings.runMode = c.runMode;
        const CUBE_WALL_PTR wall = Wall2x2(settings);
        // The clock keeps waits from earlier cases, so only those recorded after this point are
        // compared.
        const size_t waitsBefore = clock_.EventWaits().size();
        events_.clear();
        texts_.clear();
        ended_.Reset();

        RunToEnd(*wall);
        EXPECT_EQ(EventNames(), (std::vector<std::string>{kNotice, kEnd}));
        EXPECT_EQ(texts_, (std::vector<std::string>{"", ""}));
        for (const DEVICE_CMD_RESULT& event : events_) {
            EXPECT_EQ(event.type, RT_UNIT);
            EXPECT_EQ(event.status, RESULT_STATUS());
            EXPECT_TRUE(event.note.empty() && event.oid.empty() && event.subroutine.empty());
        }
        const WAITS waits = clock_.EventWaits();
        // Run time 150 gives waits of 600000 ms for the notice and then 150000 ms for the run.
        EXPECT_EQ(WAITS(waits.begin() + static_cast<long>(waitsBefore), waits.end()),
            (WAITS{600000ms, std::chrono::milliseconds(c.runTime * 1000)}));
        EXPECT_EQ(Lists(), (std::vector<LIST>{{"", c.open}})) << "no close list follows a run that was not stopped";
        lists_.clear();
    }
}

TEST_F(ScreenProtectThread, OneByOneOpensTheChosenLcdCubesCountedFromOne)
{
    const struct {
        std::set<uint32_t> cubeindex;
        std::vector<std::string> opened;
        WAITS waits;
    } cases[] = {{{2}, {"00-02"}, {600000ms, 60000ms}}, {{}, {"00-01", "00-02"}, {600000ms, 60000ms, 60000ms}},
        {{1, 7}, {"00-01"}, {600000ms, 60000ms}}};
    for (const auto& c : cases) {
        // The QOV-X cube at 00-00 is not an LCD cube, so indices count only 00-01 as 1 and 00-02
        // as 2.
        const CUBE_WALL_PTR wall = Wall("W", {Cube(0, 0, "QOV-X", kCom3), Cube(0, 1, "QK7140", kCom3),
            Cube(0, 2, "QK7140", kCom3)}, 1, 3, OneByOne(c.cubeindex));
        const size_t waitsBefore = clock_.EventWaits().size();
        ended_.Reset();
        lists_.clear();
        RunToEnd(*wall);

        std::vector<LIST> expected;
        for (const std::string& cubeId : c.opened)
            expected.emplace_back(cubeId, OpenList("1"));
        EXPECT_EQ(Lists(), expected);
        const WAITS waits = clock_.EventWaits();
        // One 60 s run wait follows the notice for each opened cube: an empty set opens both LCD
        // cubes and gives two, while index 7 matches no cube and adds none.
        EXPECT_EQ(WAITS(waits.begin() + static_cast<long>(waitsBefore), waits.end()), c.waits);
    }
}

TEST_F(ScreenProtectThread, AStopDuringTheNoticeRunsNoListAndEnds)
{
    const CUBE_WALL_PTR wall = Wall2x2();
    StartScreenProtect(*wall);
    // The first wait is the notice wait, so the stop lands before any list is sent.
    ASSERT_TRUE(clock_.AwaitEventWaits(1));
    StopScreenProtect(wall->ScreenProtect());

    EXPECT_EQ(EventNames(), (std::vector<std::string>{kNotice, kEnd}));
    EXPECT_TRUE(Lists().empty());
    // The stop joins the thread and drops its stop event.
    EXPECT_FALSE(wall->ScreenProtect().thread.joinable());
    EXPECT_FALSE(wall->ScreenProtect().stopEvent);
}

TEST_F(ScreenProtectThread, AStopDuringARunStepClosesTheAntiAgingOnAllCubes)
{
    const CUBE_WALL_PTR wall = Wall2x2(OneByOne({}));
    StartScreenProtect(*wall);
    ASSERT_TRUE(clock_.AwaitEventWaits(1));
    // Ends the notice wait; the second wait is the run step of the first LCD cube, 00-00.
    clock_.Advance(600s);
    ASSERT_TRUE(clock_.AwaitEventWaits(2));
    StopScreenProtect(wall->ScreenProtect());

    // A stop during a run step sends the close list to the whole wall after the open list of
    // 00-00.
    EXPECT_EQ(Lists(), (std::vector<LIST>{{"00-00", OpenList("1")}, {"", kCloseList}}));
    EXPECT_EQ(EventNames(), (std::vector<std::string>{kNotice, kEnd}));
}

TEST_F(ScreenProtectThread, AWallWithoutLcdCubesEndsAtOnceWithoutAnEvent)
{
    const CUBE_WALL_PTR wall = Wall("W", Grid(1, 2, "QOV-X", kCom3), 1, 2);
    clock_.EndEventWaitsAtDeadline();
    StartScreenProtect(*wall);
    // No LCD cube means no event, no list and no wait at all.
    StopScreenProtect(wall->ScreenProtect());
    EXPECT_TRUE(EventNames().empty());
    EXPECT_TRUE(Lists().empty());
    EXPECT_TRUE(clock_.EventWaits().empty());
}

TEST_F(ScreenProtectThread, AStartWhileTheThreadRunsKeepsItAndAStartAfterItsEndRunsAgain)
{
    const CUBE_WALL_PTR wall = Wall2x2();
    StartScreenProtect(*wall);
    ASSERT_TRUE(clock_.AwaitEventWaits(1));
    const std::thread::id first = wall->ScreenProtect().thread.get_id();
    // A start while the thread still runs must keep that thread rather than start another.
    StartScreenProtect(*wall);
    EXPECT_EQ(wall->ScreenProtect().thread.get_id(), first);

    clock_.Advance(600s);
    ASSERT_TRUE(clock_.AwaitEventWaits(2));
    // Ends the run wait, so the thread sends the end event and finishes.
    clock_.Advance(60s);
    ASSERT_TRUE(ended_.Wait(10000));
    StartScreenProtect(*wall);
    ASSERT_TRUE(clock_.AwaitEventWaits(3));
    StopScreenProtect(wall->ScreenProtect());

    EXPECT_EQ(EventNames(), (std::vector<std::string>{kNotice, kEnd, kNotice, kEnd}));
    // The second run was stopped during its notice, so only the first run sent a list.
    EXPECT_EQ(Lists().size(), 1u);
}

TEST_F(ScreenProtectThread, CancelStopsTheThreadsOfEveryWall)
{
    const CUBE_WALL_PTR w1 = Wall("W1", Grid(2, 2, "QK7140", kCom3), 2, 2);
    const CUBE_WALL_PTR w2 = Wall("W2", Grid(1, 2, "QK7140", kCom3), 1, 2);
    StartScreenProtect(*w1);
    StartScreenProtect(*w2);
    // Both threads have reached their notice wait before the cancel.
    ASSERT_TRUE(clock_.AwaitEventWaits(2));

    EXPECT_EQ(CancelScreenProtect(), kDone);
    for (const CUBE_WALL_PTR& wall : {w1, w2}) {
        EXPECT_FALSE(wall->ScreenProtect().thread.joinable());
        EXPECT_FALSE(wall->ScreenProtect().stopEvent);
    }
    // Both notices come before either end because the cancel stops the threads only after both
    // started.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{kNotice, kNotice, kEnd, kEnd}));
}

TEST_F(ScreenProtectThread, DestroyingTheWallDuringARunStepEndsTheThreadFirst)
{
    const CUBE_WALL_PTR wall = Wall2x2();
    StartScreenProtect(*wall);
    ASSERT_TRUE(clock_.AwaitEventWaits(1));
    clock_.Advance(600s);
    ASSERT_TRUE(clock_.AwaitEventWaits(2));

    // The thread is ended and its close list sent before the wall is destroyed.
    EXPECT_EQ(DestroyCubeWall("W"), kDone);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{kNotice, kEnd}));
    EXPECT_EQ(Lists(), (std::vector<LIST>{{"", OpenList("1")}, {"", kCloseList}}));
    EXPECT_FALSE(wall->ScreenProtect().thread.joinable());
}

TEST_F(ScreenProtectThread, AScreenProtectActionStartsTheThreadOfItsWallOnly)
{
    const CUBE_WALL_PTR wall = Wall2x2();
    // An action naming no existing wall starts no thread.
    ScreenProtect(0, "nope").Execute();
    EXPECT_FALSE(wall->ScreenProtect().thread.joinable());

    ScreenProtect(0, "W").Execute();
    ASSERT_TRUE(clock_.AwaitEventWaits(1));
    EXPECT_TRUE(wall->ScreenProtect().thread.joinable());
    StopScreenProtect(wall->ScreenProtect());
    EXPECT_EQ(EventNames(), (std::vector<std::string>{kNotice, kEnd}));
}

TEST_F(ScreenProtectThread, AShowModeActionLoadsTheModeOnEveryWallWithLcdCubes)
{
    Wall("W1", Grid(2, 2, "QK7140", kCom3), 2, 2);
    Wall("W2", Grid(1, 2, "QOV-X", kCom3), 1, 2);
    Wall("W3", {Cube(0, 0, "QOV-X", kCom3), Cube(0, 1, "QK7140", kCom3)}, 1, 2);
    // Loads the parameter group on every wall holding at least one LCD cube, so the mixed W3 gets
    // it and the all-QOV-X W2 does not.
    AutoShowMode(0, "M7").Execute();

    const std::vector<LIST> load{{"", {{"LCD_PARAM_GROUP_LOAD", "M7"}}}};
    EXPECT_EQ(Lists("W1"), load);
    EXPECT_TRUE(Lists("W2").empty());
    EXPECT_EQ(Lists("W3"), load);
}

TEST_F(ScreenProtectThread, TheSettingsTextLeavesOutWallsThatAreGone)
{
    Wall("W1", Grid(1, 1, "QK7140", kCom3), 1, 1);
    Wall("W2", Grid(1, 1, "QK7140", kCom3), 1, 1);
    DestroyCubeWall("W2");

    std::string text;
    // The settings text and the table both drop a wall once it is destroyed.
    EXPECT_EQ(GetAutoScreenProtectConfig(text), kDone);
    EXPECT_NE(text.find("<wallid>W1</wallid>"), std::string::npos);
    EXPECT_EQ(text.find("W2"), std::string::npos);
    EXPECT_EQ(AutoScreenProtectTable().count("W2"), 0u);
}

TEST_F(ScreenProtectThread, OnlyTheSecondCallbackHearsTheEventsAndWithoutOneNothingHappens)
{
    int firstCalls = 0;
    // With the second callback null, the first callback is never called and no event is recorded.
    SetCubeSdkEventCallbacks([&](const DEVICE_CMD_RESULT&, const std::string&) { ++firstCalls; }, nullptr);
    const CUBE_WALL_PTR wall = Wall2x2();
    StartScreenProtect(*wall);
    ASSERT_TRUE(clock_.AwaitEventWaits(1));
    StopScreenProtect(wall->ScreenProtect());
    EXPECT_EQ(firstCalls, 0);
    EXPECT_TRUE(EventNames().empty());
}

class ScreenProtectThreadCrash : public ScreenProtectThread {};

TEST_F(ScreenProtectThreadCrash, AStackOverflowOnTheProtectionThreadLeavesACrashRecord)
{
    const CUBE_WALL_PTR wall = Wall2x2();
    TempDir folder;
    // The child's callback overflows the stack while sending the notice on the protection thread,
    // and the crash record must show that it happened on a thread other than the one that started
    // the run.
    const CRASH_RESULT result = RunCrashingChild(folder, [&wall] {
        // The notice of the run comes first, on the protection thread.
        SetCubeSdkEventCallbacks(nullptr, [](const DEVICE_CMD_RESULT&, const std::string&) { OverflowTheStack(); });
        StartScreenProtect(*wall);
        AwaitTheCrash();
    });
    EXPECT_TRUE(IsOverflowRecordOfAnotherThread(result));
}

} // namespace
