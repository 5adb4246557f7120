/*
 * Checks how the QOV2 projector driver routes an operation code to its builder, query builder or
 * reply parser. RecordingQOV2 records the call a code reaches as text and answers with its answer
 * and statusAnswer fields. FakeClock records sleeps instead of waiting. Each table lists codes
 * that reach a call and codes that reach none. The checks cover the status returned on success, on
 * refusal and for unknown codes, the timeout of 30000, and the 100 ms wait after a successful
 * query build.
 */
#include "RecordingQOV2.h"
#include "cubedrv/FakeCubeDriverHost.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

// Shorthand for a status of the MODULE_CUBESDK module; code 0 is what the tests expect on success.
constexpr RESULT_STATUS Driver(uint32_t code)
{
    return {MODULE_CUBESDK, code};
}

TEST(ProjectorQOV2Dispatch, RunOperationCallsTheOperationOfEachCodeAndReportsItsRefusal)
{
    struct Row {
        uint32_t code;
        const char* call;
        RESULT_STATUS refused;
    };
    const Row rows[] = {
        {0, "BuildPower 0", Driver(0x1013)},
        {12, "BuildInputSource 0", Driver(0)},
        {13, "BuildSet13", Driver(0)},
        {14, "BuildSet14", Driver(0)},
        {17, "BuildOsdKey", Driver(0x1034)},
        {18, "BuildSet18", Driver(0x1010)},
        {19, "BuildSet19", Driver(0x1030)},
        {30, "BuildSet30 1", Driver(0x1030)},
        {44, "RunCodeOperation 44", Driver(0)},
        {72, "RunCodeOperation 72", Driver(0)},
        {73, "RunCodeOperation 73", Driver(0)},
        {916, "BuildSet30 0", Driver(0x1030)},
        {1, "", Driver(0x1025)},
        {15, "", Driver(0x1025)},
        {1001, "", Driver(0x1025)},
    };
    // Each code is run once with the reached operation succeeding and once with it failing.
    for (const Row& row : rows) {
        for (const bool answer : {true, false}) {
            RecordingQOV2 driver;
            driver.answer = answer;
            driver.statusAnswer = answer ? Driver(0) : Driver(0x77);
            CubeBytes req;
            uint32_t timeout = 0;
            const RESULT_STATUS status = driver.RunOperation(row.code, {1}, "V", 0, req, timeout);
            EXPECT_EQ(driver.call, row.call) << row.code;
            const bool served = *row.call != '\0';
            // A served code succeeds only if its operation does, and otherwise returns the row's
            // refusal status. Every code with no operation gives 0x1025.
            EXPECT_EQ(status, answer && served ? Driver(0) : row.refused) << row.code << " answer " << answer;
            // The timeout is set to 30000 whether or not the code is served.
            EXPECT_EQ(timeout, 30000u) << row.code;
        }
    }
}

TEST(ProjectorQOV2Dispatch, BuildOperationQueryCallsTheBuilderOfEachCodeAndWaitsAfterABuild)
{
    struct Row {
        uint32_t code;
        const char* call;
    };
    const Row rows[] = {
        {0, "BuildPowerQuery"}, {12, "BuildInputSourceQuery"}, {13, "BuildQuery13"}, {18, "BuildQuery18"},
        {19, "BuildEngineQuery"}, {304, "BuildEngineQuery"}, {305, "BuildEngineQuery"},
        {20, "BuildGroupQuery 0"}, {23, "BuildGroupQuery 0"}, {24, "BuildGroupQuery 1"}, {27, "BuildGroupQuery 1"},
        {30, "BuildRangeQuery 30"}, {71, "BuildRangeQuery 71"}, {902, "BuildRangeQuery 902"},
        {915, "BuildRangeQuery 915"}, {101, "BuildItemQuery"}, {104, "BuildItemQuery"}, {106, "BuildItemQuery"},
        {302, "BuildItemQuery"}, {405, "BuildQuery405"}, {803, "BuildQuery405"}, {917, "BuildQuery405"},
        {605, "BuildQuery605"}, {608, "BuildQuery605"}, {709, "BuildQuery605"}, {712, "BuildQuery605"},
        {1, ""}, {28, ""}, {72, ""}, {103, ""}, {303, ""}, {609, ""}, {901, ""}, {916, ""},
    };
    FakeCubeDriverHost host;
    for (const Row& row : rows) {
        const bool served = *row.call != '\0';
        const bool isRange = std::string_view(row.call).starts_with("BuildRangeQuery");
        for (const bool answer : {true, false}) {
            FakeClock clock;
            RecordingQOV2 driver;
            driver.answer = answer;
            driver.statusAnswer = answer ? Driver(0) : RESULT_STATUS(0x30009, 5);
            CubeBytes req;
            const RESULT_STATUS status = driver.BuildOperationQuery(row.code, {1}, 0, req);
            EXPECT_EQ(driver.call, row.call) << row.code;
            // Unserved codes give 0x1024. A failed range query passes on the recorded status,
            // while other failed builders give status 1.
            const RESULT_STATUS expected = !served ? Driver(0x1024)
                : answer                           ? Driver(0)
                : isRange                          ? RESULT_STATUS(0x30009, 5)
                                                   : Driver(1);
            EXPECT_EQ(status, expected) << row.code << " answer " << answer;
            // The 100 ms wait follows only a successful build.
            const std::vector<milliseconds> waited = served && answer ? std::vector{milliseconds(100)}
                                                                      : std::vector<milliseconds>{};
            EXPECT_EQ(clock.Sleeps(), waited) << row.code << " answer " << answer;
        }
    }
}

TEST(ProjectorQOV2Dispatch, ARangeQueryAnswersItsOwnStatusAfterTheWait)
{
    FakeClock clock;
    RecordingQOV2 driver;
    driver.statusAnswer = RESULT_STATUS(0x30009, 0);
    CubeBytes req;
    // With the driver's default answer, the range query's own status comes back unchanged, after
    // the same wait.
    EXPECT_EQ(driver.BuildOperationQuery(40, {}, 0, req), RESULT_STATUS(0x30009, 0));
    EXPECT_EQ(clock.Sleeps(), std::vector{milliseconds(100)});
}

TEST(ProjectorQOV2Dispatch, RunOperationMapIsChosenByTheSmallestCode)
{
    struct Row {
        CubeOperationMap operations;
        const char* call;
        RESULT_STATUS status;
    };
    // The map is dispatched by its smallest code. {44, 45} is refused because 44 has no map
    // handler, even though 45 alone reaches RunRangeMap, and an empty map is refused too. With the
    // handler failing, a range map returns the recorded status and the others still return
    // success.
    const Row rows[] = {
        {{{20, "a"}, {31, "b"}}, "RunGroupMap 0", Driver(0)},
        {{{27, "a"}}, "RunGroupMap 1", Driver(0)},
        {{{37, "a"}, {38, "b"}}, "RunMap31", Driver(0)},
        {{{38, "a"}}, "RunMap38", Driver(0)},
        {{{43, "a"}}, "RunMap41", Driver(0)},
        {{{45, "a"}, {50, "b"}}, "RunRangeMap 45", RESULT_STATUS(0x30009, 2)},
        {{{44, "a"}, {45, "b"}}, "", Driver(0x1025)},
        {{{19, "a"}, {20, "b"}}, "", Driver(0x1025)},
        {{}, "", Driver(0x1025)},
    };
    for (const Row& row : rows) {
        RecordingQOV2 driver;
        driver.answer = false;
        driver.statusAnswer = RESULT_STATUS(0x30009, 2);
        CubeBytes req;
        uint32_t timeout = 0;
        EXPECT_EQ(driver.RunOperationMap(row.operations, {}, 0, req, timeout), row.status) << row.call;
        EXPECT_EQ(driver.call, row.call);
        // Every map call sets the timeout to 30000, even when refused.
        EXPECT_EQ(timeout, 30000u);
    }
}

TEST(ProjectorQOV2Dispatch, ParseOperationReplyCallsTheParserOfEachCode)
{
    struct Row {
        uint32_t code;
        const char* call;
    };
    // Group codes pass their offset within the group and the group index: 23 is offset 3 in group
    // 0, and 27 is offset 3 in group 1. 902 and 907 reach ParseReply902, while 908 and 915 are
    // range replies. 305 reads the model name instead of the engine code.
    const Row rows[] = {
        {0, "ParsePowerReply"}, {13, "ParseReply13"}, {18, "ParseReply18"}, {19, "ParseEngineCode"},
        {304, "ParseEngineCode"}, {20, "ParseGroupReply 0 0"}, {23, "ParseGroupReply 3 0"},
        {24, "ParseGroupReply 0 1"}, {27, "ParseGroupReply 3 1"}, {30, "ParseRangeReply 30"},
        {71, "ParseRangeReply 71"}, {908, "ParseRangeReply 908"}, {915, "ParseRangeReply 915"},
        {101, "ParseItemReply"}, {106, "ParseItemReply"}, {302, "ParseItemReply"}, {305, "ParseModelName"},
        {405, "ParseReply405"}, {803, "ParseReply405"}, {917, "ParseReply405"}, {605, "ParseReply605"},
        {712, "ParseReply605"}, {902, "ParseReply902"}, {907, "ParseReply902"}, {1, ""}, {28, ""}, {103, ""},
        {916, ""},
    };
    const CubeBytes reply(16, 0);
    for (const Row& row : rows) {
        for (const bool answer : {true, false}) {
            RecordingQOV2 driver;
            driver.answer = answer;
            driver.statusAnswer = answer ? Driver(0) : Driver(9);
            RESULT_STATUS status;
            std::string value;
            CHANNEL_PARAM_LIST values;
            const bool parsed = driver.ParseOperationReply(0, reply, row.code, status, value, values);
            EXPECT_EQ(driver.call, row.call) << row.code;
            // A reply counts as parsed only when a parser was reached and it succeeded.
            EXPECT_EQ(parsed, answer && *row.call != '\0') << row.code << " answer " << answer;
        }
    }
}

} // namespace
