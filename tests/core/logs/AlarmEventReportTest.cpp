/*
 * Tests how CAlarmEventReport handles warning and event reports through the DeviceLogTest fixture.
 * Each report calls the installed hook, inserts a row into the warning or event store, and posts a
 * message to the broadcaster's sink. The cases cover null records, a stopped broadcaster,
 * unparsable times, the overflow announcement past a thousand rows with its one-second throttle
 * under the fake clock, a full database, concurrent reporters, Release, and a start-up where the
 * warning log cannot open. Tests wait on the sink for every message they cause before checking
 * what it saw.
 */
#include "core/host/ServerInit.h"
#include "core/messages/ServerMessages.h"
#include "core/options/ServerOptions.h"
#include "DeviceLogFixture.h"
#include "core/ServerConfigScope.h"
#include "support/CapturedDebugOutput.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace {

// Every field distinct, so a value written into the wrong column shows.
WARN_INFO SampleWarning()
{
    // Quotes, markup and an SQL fragment in the texts show whether stored values come back
    // unchanged, and MsgCode is the largest 32-bit unsigned value.
    return WARN_INFO{.DeviceName = "Proc'A", .DeviceType = 6, .MsgTime = "2024-03-05 10:20:30",
        .Reserved = "carried along", .Slot = 2, .MsgId = 3, .MsgCode = 4294967295u, .MsgDescb = "a<b & 'c'",
        .ExtContent = "x'); DROP TABLE warnTable; --", .MsgLevel = 5, .MsgType = 7, .MsgStatus = 8, .UserType = 9};
}

EVENT_INFO SampleEvent()
{
    return EVENT_INFO{.DeviceName = "Matrix 1", .Reserved = "carried along", .DeviceType = 4097, .Slot = 2,
        .MsgCode = 3, .MsgId = 4, .ExptType = 5, .MsgDescb = "input 'lost'", .MsgTime = "2024-03-05 23:59:01",
        .ExtContent = "ext"};
}

} // namespace

TEST_F(DeviceLogTest, AnEmptyRecordCallsNoHookInsertsNothingAndPostsNothing)
{
    // Both null reports must return without effect: no hook call, no row and no message.
    Report(static_cast<const WARN_INFO*>(nullptr));
    Report(static_cast<const EVENT_INFO*>(nullptr));
    // The next report's message is the first the sink sees.
    const EVENT_INFO event = SampleEvent();
    Report(&event);
    // Waiting for exactly one message means a message from either null report would have arrived
    // first and changed the codes.
    ASSERT_TRUE(sink->WaitFor(1));

    EXPECT_TRUE(WarnCalls().empty());
    EXPECT_EQ(eventCalls.size(), 1u);
    EXPECT_EQ(WarnCount(), "0");
    EXPECT_EQ(sink->Codes(), std::vector<uint32_t>{MESSAGE_DEVICE_EVENT});
}

TEST_F(DeviceLogTest, AWarningIsHookedStoredWithItsTextsUnchangedAndBroadcastAsACopy)
{
    const WARN_INFO warn = SampleWarning();
    const std::optional<WARN_INFO> broadcast = ReportAndCatchCopy<MSG_WARN_INFO>(warn);

    ExpectOneHookCall(WarnCalls(), &warn);
    // The row follows warnTable's column order with MsgTime first. Reserved has no column, and the
    // trailing 1 is the RecIndex of the first row.
    EXPECT_EQ(RawQuery(WarnFile(), "SELECT * FROM warnTable;"),
        (RAW_ROWS{{"2024-03-05 10:20:30", "Proc'A", "6", "2", "3", "4294967295", "a<b & 'c'",
            "x'); DROP TABLE warnTable; --", "5", "7", "8", "9", "1"}}));
    EXPECT_EQ(sink->Codes(), std::vector<uint32_t>{MESSAGE_DEVICE_WARN});
    EXPECT_EQ(broadcast, warn) << "the copy carries every field, the unstored text too";
}

TEST_F(DeviceLogTest, WithTheBroadcasterStoppedTheReportStillHooksAndStoresAndDeletesItsMessage)
{
    // With the broadcaster stopped, the sink receives nothing, yet the hook call and the insert
    // still happen.
    CZOLTMsgBroadcaster::GetInstance().Stop();
    const WARN_INFO warn = SampleWarning();
    Report(&warn);
    EXPECT_EQ(WarnCalls().size(), 1u);
    EXPECT_EQ(WarnCount(), "1");
    EXPECT_TRUE(sink->Codes().empty());
}

TEST_F(DeviceLogTest, AWarningWithoutATimeIsStoredAtDayZeroOf1900)
{
    WARN_INFO warn = SampleWarning();
    warn.MsgTime = "";
    EXPECT_TRUE(CWarnManager::GetInstance().Insert(warn));
    warn.MsgTime = "not a date";
    EXPECT_TRUE(CWarnManager::GetInstance().Insert(warn));
    // Both an empty time and unparsable text are stored as the same fixed text.
    EXPECT_EQ(RawColumn(WarnFile(), "SELECT MsgTime FROM warnTable;"),
        (std::vector<std::string>{"1900-01-00 00:00:00", "1900-01-00 00:00:00"}));
}

TEST_F(DeviceLogTest, AnEventFillsEventTableInItsColumnOrderAndIsBroadcast)
{
    const EVENT_INFO event = SampleEvent();
    const std::optional<EVENT_INFO> broadcast = ReportAndCatchCopy<MSG_EVENT_INFO>(event);

    ExpectOneHookCall(eventCalls, &event);
    EXPECT_EQ(RawQuery(EventFile(), "SELECT * FROM eventTable;"),
        (RAW_ROWS{{"2024-03-05 23:59:01", "Matrix 1", "4097", "2", "3", "4", "5", "input 'lost'", "ext", "1"}}));
    EXPECT_EQ(sink->Codes(), std::vector<uint32_t>{MESSAGE_DEVICE_EVENT});
    EXPECT_EQ(broadcast, event);
}

TEST_F(DeviceLogTest, OverAThousandRowsTheOverflowIsAnnouncedAtMostOnceASecond)
{
    // Trace: the first report makes 1002 rows at t=0 and announces overflow plus the warning. At
    // +200 ms only the warning is posted, because under a second has passed. At +1500 ms overflow
    // is announced again, giving five messages and 1004 rows.
    SeedWarnings(1001);
    const WARN_INFO warn = SampleWarning();
    Report(&warn);
    clock.Advance(std::chrono::milliseconds(200));
    Report(&warn);
    clock.Advance(std::chrono::milliseconds(1300));
    Report(&warn);

    ASSERT_TRUE(sink->WaitFor(5));
    EXPECT_EQ(sink->Codes(), (std::vector<uint32_t>{MESSAGE_WARNCOUNT_OVERFLOW, MESSAGE_DEVICE_WARN,
                                 MESSAGE_DEVICE_WARN, MESSAGE_WARNCOUNT_OVERFLOW, MESSAGE_DEVICE_WARN}));
    EXPECT_EQ(WarnCount(), "1004") << "rows are never deleted";
}

TEST_F(DeviceLogTest, AWarningThatBringsTheTableToExactlyAThousandRowsAnnouncesNothing)
{
    // 999 seeded rows plus this one make exactly 1000, so only more than a thousand triggers the
    // announcement.
    SeedWarnings(999);
    const WARN_INFO warn = SampleWarning();
    Report(&warn);
    ASSERT_TRUE(sink->WaitFor(1));
    EXPECT_EQ(sink->Codes(), std::vector<uint32_t>{MESSAGE_DEVICE_WARN});
}

TEST_F(DeviceLogTest, AFullDatabaseKeepsEveryRowAndTheInsertFailsOnceWithoutARetry)
{
    CWarnManager& store = CWarnManager::GetInstance();
    WARN_INFO warn = SampleWarning();
    // A 2000-byte text fills pages quickly. Capping max_page_count at the current page count then
    // makes later inserts fail with SQLITE_FULL within the hundred-try bound.
    warn.ExtContent.assign(2000, 'x');
    ASSERT_TRUE(store.Insert(warn));
    const std::string pages = RawColumn(WarnFile(), "PRAGMA page_count;").at(0);
    ASSERT_EQ(store.Execute("PRAGMA max_page_count = " + pages + ";"), 0);

    CapturedDebugOutput debug;
    int stored = 1;
    while (stored < 100 && store.Insert(warn))
        ++stored;
    ASSERT_LT(stored, 100) << "the page limit was never reached";

    EXPECT_EQ(WarnCount(), std::to_string(stored));
    // A single SQLITE_FULL line shows that the failing insert ran once and was not repeated.
    EXPECT_EQ(debug.LinesWith("SQLITE_FULL"), 1u) << "one failed run, no retry: " << debug.Text();
}

TEST_F(DeviceLogTest, ReportsFromSeveralThreadsAreAllStoredAndTheOverflowIsAnnouncedOnce)
{
    // Two threads add 50 reports each to 1001 seeded rows: 1101 rows and 100 hook calls. Because
    // the fake clock never moves, only the first report past the limit announces, which gives 101
    // messages.
    SeedWarnings(1001);
    constexpr int kPerThread = 50;
    auto report = [this] {
        const WARN_INFO warn = SampleWarning();
        for (int i = 0; i < kPerThread; ++i)
            Report(&warn);
    };
    std::thread one(report);
    std::thread two(report);
    one.join();
    two.join();
    EXPECT_EQ(WarnCount(), std::to_string(1001 + 2 * kPerThread));
    EXPECT_EQ(WarnCalls().size(), 2u * kPerThread);
    // The clock stands still, so one announcement covers every insert.
    ASSERT_TRUE(sink->WaitFor(2 * kPerThread + 1));
    EXPECT_EQ(std::ranges::count(sink->Codes(), MESSAGE_WARNCOUNT_OVERFLOW), 1);
}

TEST_F(DeviceLogTest, ReleaseWithoutAModuleAnswersServerSuccessAndKeepsTheHooks)
{
    const RESULT_STATUS status = CAlarmEventReport::GetInstance().Release();
    // Release answers a status even though no module is loaded. The next report shows that the
    // fixture's hooks are still installed.
    EXPECT_EQ(status.Value(), 281479271677952u);
    const WARN_INFO warn = SampleWarning();
    Report(&warn);
    EXPECT_EQ(WarnCalls().size(), 1u);
    ASSERT_TRUE(sink->WaitFor(1));
}

TEST_F(DeviceLogTest, AFolderInTheWayOfTheWarningLogStopsNeitherStartUpNorTheReports)
{
    ServerConfigScope scope;
    // A folder at the warning log's path makes opening that store fail during InitServer.
    std::filesystem::create_directory(scope.Folder().File("warn.sql"));
    CapturedDebugOutput debug;
    bool stepRan = false;

    // The single registered step still runs, which shows that the failed log open does not stop
    // start-up.
    InitServer({{"CDeviceControllerMgr", [&] {
                     stepRan = true;
                     return RESULT_STATUS(MODULE_SERVER, 0);
                 }}});

    EXPECT_TRUE(stepRan);
    EXPECT_EQ(debug.LinesWith("warn.sql"), 1u) << debug.Text();
    // The failure is reported in exactly one debug line, which names the file.
    EXPECT_EQ(debug.LinesWith("log store " + scope.Folder().File("warn.sql") + " stays closed"), 1u);
    EXPECT_FALSE(CWarnManager::GetInstance().IsOpened());

    const WARN_INFO warn = SampleWarning();
    Report(&warn);
    ASSERT_TRUE(sink->WaitFor(1));
    EXPECT_EQ(WarnCalls().size(), 1u);
    EXPECT_EQ(sink->Codes(), std::vector<uint32_t>{MESSAGE_DEVICE_WARN});
    UnregisterServerOptions();
}
