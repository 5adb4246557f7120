/*
 * Checks how cube results are turned into sentences: CubeResultsFailure for a list of results,
 * CubeOperationFailure for an operation's status together with its results, and
 * FailedCubesAndReasons with SomeCubesTookIt for commands that only some cubes took. Cubes are
 * labelled by adding one to each part of their zero-based id, and port reasons name the COM port
 * found in the wall's serial unit URLs. The last test runs a real wall through PtyCubeWallTest
 * with its line closed.
 */
#include "cubesdk/PtyCubeWallTest.h"

#include "cubesdk/entries/CubeFailureReason.h"
#include "cubesdk/entries/CubeSdkEntry.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeResults.h"
#include "model/vocabulary/ResourceTypes.h"

#include <gtest/gtest.h>

namespace {

using namespace cube_wall_test;

constexpr RESULT_STATUS kNotOpen(MODULE_CUBE_TRANSPORT, 2);
// A second URL that differs only in its COM number, used to show which unit's URL names the port.
const std::string kCom5 = "Tavik://127.0.0.1/COM=5&SETTING=9600,N,8,1";

// Every result is tagged LoadMode, which is why the unknown-operation case names that command.
DEVICE_CMD_RESULT CubeResult(const std::string& cubeId, RESULT_STATUS status)
{
    return MakeCubeResult("LoadMode", cubeId, status);
}

// A window's position step, failed as the SDK reports it: its status on the step, the frame's on the cube.
DEVICE_CMD_RESULT PositionStep(RESULT_STATUS frame)
{
    // The step itself carries CUBESDK_PARTLY_FAILED with an empty cube id, so only its subroutine
    // points at a cube.
    DEVICE_CMD_RESULT step = MakeCubeResult("SetWndPosition", "", Sdk(CUBESDK_PARTLY_FAILED));
    // The frame's failure sits one level down, and the cases show it is still found there.
    step.subroutine.push_back(MakeCubeResult("SetWndPosition", "00-00", frame));
    return step;
}

// Cube results and the words they are told in.
struct RESULTS_IN_WORDS {
    const char* name;
    std::list<DEVICE_CMD_RESULT> results;
    std::string words;
};

} // namespace

TEST(CubeFailureReason, EachKindOfCubeResultIsToldInWordsNamingThePortOrTheCubes)
{
    // A failed result marked with the other type 0x1001 is ignored and adds no words.
    DEVICE_CMD_RESULT processor = CubeResult("", RESULT_STATUS(MODULE_SERVER, 0x1001));
    processor.type = 0x1001;
    const std::vector<CUBE_UNIT_PARAM> wall = CubeGrid(2, 2, "QK7140", kCom3);
    // Every case shares a 2x2 wall of COM3 units, so each port reason names COM3.
    const RESULTS_IN_WORDS cases[] = {
        {"every result succeeded", {CubeResult("00-00", kSent), CubeResult("00-01", kDone)}, ""},
        {"only another device failed", {processor}, ""},
        {"the port cannot be opened, told once for the cubes",
            {CubeResult("00-00", kNotOpen), CubeResult("01-01", kNotOpen)}, "COM3 cannot be opened or configured"},
        {"a write failed or an exchange was not carried", {CubeResult("00-01", kNotCarried)},
            "the command did not go out on COM3"},
        {"a window's frame within its position step", {PositionStep(kNotOpen)}, "COM3 cannot be opened or configured"},
        {"no serial link", {CubeResult("00-00", Sdk(CUBESDK_NO_TAVIK_CLIENT))},
            "the cube SDK has no serial link (option TAVIK)"},
        {"cubes behind the cube-management service",
            {CubeResult("00-00", Sdk(CUBESDK_NO_MARROW_LINK)), CubeResult("00-01", Sdk(CUBESDK_NO_MARROW_LINK))},
            "cubes 01-01, 01-02: no link to the cube-management service"},
        {"a cube of another wall", {CubeResult("KOLM.COM2_00x00", Sdk(CUBESDK_NO_SUCH_CUBE))},
            "cube KOLM.COM2_00x00: no driver on this wall"},
        {"an operation the SDK does not know", {CubeResult("", Sdk(CUBESDK_UNKNOWN_OPERATION))},
            "the cube SDK knows no command LoadMode"},
        {"no window frame", {PositionStep(Sdk(CUBESDK_NO_WINDOW_FRAME))},
            "cube 01-01: its driver built no window frame"},
        {"a status without words", {CubeResult("01-00", Sdk(CUBESDK_NOT_SUPPORTED_BY_CUBE))},
            "cube 02-01: answered 0x30001:0x1025"},
        {"reasons of the port and of cubes, in order",
            {CubeResult("00-00", kNotCarried), CubeResult("00-01", Sdk(CUBESDK_NO_MARROW_LINK))},
            "the command did not go out on COM3; cube 01-02: no link to the cube-management service"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A port reason is told once for all the cubes it hits, while cube reasons list their
        // cubes; for example, id 00-01 is labelled 01-02.
        EXPECT_EQ(CubeResultsFailure(c.results, wall), c.words);
    }
}

TEST(CubeFailureReason, ThePortIsTheOneTheWallsSerialCubesNameLast)
{
    const std::list<DEVICE_CMD_RESULT> notOpen{CubeResult("00-00", kNotOpen)};
    std::vector<CUBE_UNIT_PARAM> wall = CubeGrid(1, 2, "QK7140", kCom3);
    // The port comes from the last serial unit's URL, so COM5 wins over the earlier units' COM3.
    wall.back().url = kCom5;
    EXPECT_EQ(CubeResultsFailure(notOpen, wall), "COM5 cannot be opened or configured");
    wall.back().url = kSystem7;
    EXPECT_EQ(CubeResultsFailure(notOpen, wall), "COM3 cannot be opened or configured")
        << "a cube of the cube-management service names no port";
    EXPECT_EQ(CubeResultsFailure(notOpen, {}), "the cubes' serial port cannot be opened or configured");
}

TEST(CubeFailureReason, AnOperationWithoutFailedCubesIsToldByItsOwnAnswer)
{
    const std::vector<CUBE_UNIT_PARAM> wall = CubeGrid(2, 2, "QK7140", kCom3);
    const struct {
        RESULT_STATUS status;
        std::list<DEVICE_CMD_RESULT> results;
        std::string words;
    } cases[] = {
        {kDone, {}, ""},
        {RESULT_STATUS(MODULE_SERVER, 0), {}, ""},
        {Sdk(3), {}, "no cube of the wall takes the command for all its cubes"},
        {Sdk(CUBESDK_NO_WALL), {}, "the cube SDK has not set up the wall"},
        {CUBE_SDK_ENTRY_MISSING, {}, "the cube SDK is not started"},
        {Sdk(2), {CubeResult("00-00", kNotOpen)}, "COM3 cannot be opened or configured"},
        {Sdk(2), {}, "the cube SDK answered 0x30001:0x2"},
    };
    for (const auto& c : cases) {
        // The trace prints module and code in hex, in the same form the words use for raw
        // statuses.
        SCOPED_TRACE(testing::Message() << std::hex << c.status.module << ":" << c.status.code);
        // An operation's own answer is told only when its results give no reason: Sdk(2) with a
        // not-open result names the port, but on its own prints its raw status, while kDone and
        // server status 0 give no words.
        EXPECT_EQ(CubeOperationFailure(c.status, c.results, wall), c.words);
    }
}

// A command that some cubes took names each cube that did not, a reason of the port or of the wall too.
TEST(CubeFailureReason, WhereSomeCubesTookACommandEachReasonNamesTheCubesThatDidNot)
{
    const std::vector<CUBE_UNIT_PARAM> wall = CubeGrid(2, 2, "QK7140", kCom3);
    const RESULTS_IN_WORDS cases[] = {
        {"a succeeded cube is not named", {CubeResult("00-00", kSent), CubeResult("00-01", kNotCarried)},
            "cube 01-02: the command did not go out on COM3"},
        {"cubes of one reason together, then the next reason",
            {CubeResult("00-00", kNotCarried), CubeResult("00-01", kNotCarried), CubeResult("01-01", kNotOpen)},
            "cubes 01-01, 01-02: the command did not go out on COM3; cube 02-02: COM3 cannot be opened or configured"},
        {"a reason of the wall", {CubeResult("01-00", Sdk(CUBESDK_NO_TAVIK_CLIENT))},
            "cube 02-01: the cube SDK has no serial link (option TAVIK)"},
        {"a cube's own answer", {CubeResult("01-00", Sdk(CUBESDK_NOT_SUPPORTED_BY_CUBE))},
            "cube 02-01: answered 0x30001:0x1025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlike CubeResultsFailure, even reasons of the port or the wall are prefixed with the
        // cubes they hit, and cubes are grouped by reason in the order the reasons first appear.
        EXPECT_EQ(FailedCubesAndReasons(c.results, wall), c.words);
    }
    // Only Sdk(1) counts as some cubes having taken the command; kDone, Sdk(2), Sdk(3) and a
    // server status do not.
    EXPECT_TRUE(SomeCubesTookIt(Sdk(1)));
    for (const RESULT_STATUS status : {kDone, Sdk(2), Sdk(3), RESULT_STATUS(MODULE_SERVER, 1)})
        EXPECT_FALSE(SomeCubesTookIt(status)) << std::hex << status.module << ":" << status.code;
}

namespace {

using CubeFailureReasonOnTheLine = PtyCubeWallTest;

} // namespace

// What the SDK really answers once the panels' line is gone, in words: the first command finds the line broken as it
// writes, the next one cannot open the port at all.
TEST_F(CubeFailureReasonOnTheLine, APulledLineIsAFailedWriteAndThenAPortThatCannotBeOpened)
{
    const std::vector<CUBE_UNIT_PARAM> cubes = CubeGrid(2, 2, "QK7140", kCom3);
    const CUBE_WALL_PTR wall = GridWall(2, 2, "QK7140");
    ASSERT_TRUE(wall);
    // Closing the master end cuts the cubes' line before any command is sent.
    peer_.CloseMaster();
    // Each pass runs the operation afresh, so the two expected sentences are checked in the order
    // the runs happen.
    for (const char* words : {"the command did not go out on COM3", "COM3 cannot be opened or configured"}) {
        DEVICE_CMD_RESULT_LIST results;
        // The status and the filled results of one LoadMode 3 run are passed together to
        // CubeOperationFailure.
        const RESULT_STATUS status = wall->RunOperationList("", {{"LoadMode", "3"}}, results);
        EXPECT_EQ(CubeOperationFailure(status, results, cubes), words);
    }
}
