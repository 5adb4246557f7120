/*
 * Tests small platform helpers: the packed status code, work-folder paths, sequential UUIDs, the
 * build version, captured debug output, the replaceable clock and password hashing. While a
 * FakeClock is alive, GetClock() answers with it. Sleeps and event waits then move fake time
 * instead of waiting, and the test moves time on with Advance. CStoredPassword separates hashed
 * stored values from plain legacy ones, which it marks for rehashing.
 */
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Event.h"
#include "platform/PasswordHash.h"
#include "platform/ResultStatus.h"
#include "platform/Uuid.h"
#include "platform/Version.h"
#include "platform/WorkPath.h"

#include "support/CapturedDebugOutput.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <regex>
#include <thread>

TEST(ResultStatus, HighHalfIsTheModuleLowHalfTheCode)
{
    constexpr RESULT_STATUS status(MODULE_SERVER, 0x1000);
    // The module sits in the high 32 bits and the code, 0x1000, in the low 32; FromValue unpacks
    // the same status. Code 0x1000 fails, while code 0 succeeds.
    EXPECT_EQ(status.Value(), 0x0001000100001000ULL);
    EXPECT_TRUE(status.Failed());
    EXPECT_EQ(RESULT_STATUS::FromValue(status.Value()), status);
    EXPECT_TRUE(RESULT_STATUS(MODULE_RESDB, 0).Succeeded());
}

TEST(WorkPath, FolderKeepsTrailingSlashAndFallsBack)
{
    // The folder part keeps its trailing slash. A bare name has no folder, so WorkPathOf gives ""
    // while OptionWorkPathOf falls back to "./".
    EXPECT_EQ(WorkPathOf("/opt/korvanel/korvanel"), "/opt/korvanel/");
    EXPECT_EQ(WorkPathOf("korvanel"), "");
    EXPECT_EQ(OptionWorkPathOf("korvanel"), "./");
    EXPECT_EQ(OptionWorkPathOf("/opt/k/korvanel"), "/opt/k/");
    EXPECT_FALSE(ExecutablePath().empty());
}

TEST(Uuid, TextsAreWellFormedUniqueAndOrdered)
{
    // Lower-case hex; the version digit is 1 and the variant digit is 8, 9, a or b. Each new text
    // must also sort after the one before it.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-1[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::string previous;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = CreateSequentialUuid();
        ASSERT_TRUE(std::regex_match(id, form)) << id;
        ASSERT_LT(previous, id);
        previous = id;
    }
}

TEST(Version, ComesFromTheBuild)
{
    EXPECT_STREQ(FileVersion(), "1.0.0");
}

TEST(DebugOutput, CaptureSeesEveryWrite)
{
    CapturedDebugOutput captured;
    OutputDebugString("one ");
    OutputDebugString("two");
    EXPECT_EQ(captured.Text(), "one two");
}

TEST(Clock, FakeClockRecordsSleepsWithoutWaiting)
{
    FakeClock clock;
    const auto start = GetClock().Now();
    SleepMs(60000);
    // Fake time moved by exactly the sleep, and the call returned at once.
    EXPECT_EQ(GetClock().Now() - start, std::chrono::milliseconds(60000));
    EXPECT_EQ(clock.Sleeps(), std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(60000)});
}

TEST(Clock, AnEventWaitEndsAtOnceWhenTheEventIsSetAndTakesIt)
{
    CEvent event;
    EXPECT_FALSE(GetClock().WaitForEvent(event, std::chrono::milliseconds(0)));
    // A zero or negative timeout only checks the event.
    EXPECT_FALSE(GetClock().WaitForEvent(event, std::chrono::milliseconds(-5)));
    event.Set();
    // Since the event is already set, the wait ends at once, however long its bound.
    EXPECT_TRUE(GetClock().WaitForEvent(event, std::chrono::hours(24 * 60)));
    EXPECT_FALSE(event.Wait(0)) << "an auto-reset event is taken by the wait";
}

TEST(Clock, FakeEventWaitsEndWhenTheClockReachesTheirDeadlineOrTheEventIsSet)
{
    FakeClock clock;
    CEvent event;
    bool first = true;
    bool second = false;
    std::thread waiter([&] {
        first = GetClock().WaitForEvent(event, std::chrono::milliseconds(1000));
        second = GetClock().WaitForEvent(event, std::chrono::milliseconds(1000));
    });
    // AwaitEventWaits(n) returns once n waits have started on the fake clock. At 999 ms the first
    // wait is still pending; the next 1 ms reaches its 1000 ms deadline, so it answers false. The
    // second wait is then ended by the Set and answers true.
    ASSERT_TRUE(clock.AwaitEventWaits(1));
    clock.Advance(std::chrono::milliseconds(999));
    clock.Advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(clock.AwaitEventWaits(2));
    event.Set();
    waiter.join();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(clock.EventWaits(), (std::vector<std::chrono::milliseconds>(2, std::chrono::milliseconds(1000))));

    // From here on an event wait jumps fake time to its deadline and answers false.
    clock.EndEventWaitsAtDeadline();
    const auto start = GetClock().Now();
    EXPECT_FALSE(GetClock().WaitForEvent(event, std::chrono::milliseconds(60000)));
    EXPECT_EQ(GetClock().Now() - start, std::chrono::milliseconds(60000));
}

TEST(PasswordHash, HashIsSaltedAndVerifiesPlainLegacyValuesToo)
{
    const std::string first = HashPassword("730582");
    const std::string second = HashPassword("730582");
    // Two hashes of the same password differ, and neither contains it.
    EXPECT_NE(first, second);
    EXPECT_TRUE(IsPasswordHash(first));
    EXPECT_EQ(first.find("730582"), std::string::npos);
    EXPECT_TRUE(VerifyPassword(first, "730582"));
    EXPECT_FALSE(VerifyPassword(first, "730583"));
    // A stored value that is not a hash is compared as plain text.
    EXPECT_TRUE(VerifyPassword("730582", "730582"));
    EXPECT_FALSE(VerifyPassword("730582", "x"));
}

TEST(PasswordHash, AnEmptyPasswordNeverVerifies)
{
    // An empty stored value, the hash of an empty password and a single space all refuse an empty
    // password.
    for (const std::string& stored : {std::string(), HashPassword(""), std::string(" ")})
        EXPECT_FALSE(CStoredPassword::FromStore(stored).Verify("")) << stored;
}

TEST(PasswordHash, APasswordTextIsHashedWhateverItLooksLike)
{
    // A sent text shaped like an argon2id hash is hashed like any other password and never stored
    // as it is.
    const CPasswordText sent("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA");
    const CStoredPassword stored = CStoredPassword::HashOf(sent);
    EXPECT_NE(stored.Text(), sent.Plain());
    EXPECT_FALSE(stored.NeedsRehash());
    EXPECT_TRUE(stored.Verify(sent.Plain()));
    // A plain legacy value needs rehashing, while a fresh hash does not.
    EXPECT_TRUE(CStoredPassword::FromStore("old plain").NeedsRehash());
}
