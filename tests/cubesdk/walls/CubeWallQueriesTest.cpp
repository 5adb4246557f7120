/*
 * Exercises QueryOperation and QueryOperationList. A query fills three outputs: per-cube answer
 * texts in the query's values, per-name value records in values_, and one result row per cube in
 * results_. The Query helper builds a query for a name, stores the call's status in answer_ and
 * returns the filled query, while results_ and values_ carry over between calls until a test
 * clears them. The fixture registers X55 as an LCD model and PanelBoard as operation code 302. The
 * tests cover how serial cubes, Marrow groups and single Marrow cubes are asked, and where a
 * failure to build, send or answer ends up.
 */
#include "cubesdk/CubeWallStatuses.h"
#include "cubesdk/ScriptedCubeWallTest.h"

#include "cubesdk/tables/CubeSdkStatus.h"

namespace {

using namespace cube_wall_test;

using ResultRows = std::vector<std::tuple<std::string, std::string, RESULT_STATUS>>;

// Keeps each result's action, oid and status so whole lists compare in order.
ResultRows Rows(const DEVICE_CMD_RESULT_LIST& results)
{
    ResultRows rows;
    for (const DEVICE_CMD_RESULT& result : results)
        rows.emplace_back(result.action, result.oid, result.status);
    return rows;
}

class CubeWallQueries : public ScriptedCubeWallTest {
protected:
    // Only the query's name is set; its values map starts empty and is filled by the wall.
    CUBE_OPERATION_QUERY Query(const std::string& name, const std::string& cubeId)
    {
        CUBE_OPERATION_QUERY query{name, {}};
        answer_ = wall_.QueryOperation(query, cubeId, results_, values_);
        return query;
    }

    CScopedCubeModels models_{{RegistryRow("X55", "LCD")}};
    // PanelBoard is known only while this member lives, with code 302.
    CScopedCubeOperations operations_{{{"PanelBoard", 302}}};
    RESULT_STATUS answer_;
    DEVICE_CMD_RESULT_LIST results_;
    std::vector<CUBE_VALUE_RECORD> values_;
};

TEST_F(CubeWallQueries, TheSynchronizeModeIsTheSynchronisationCubesName)
{
    BuildWall(2, 2, Grid(2, 2, "QK7140", kCom3));
    // With no sync cube, the asked cube's id maps to "255-255".
    EXPECT_EQ(
        Query("QOV3_SynchronizeMode", "00-01").values, (std::map<std::string, std::string>{{"00-01", "255-255"}}));
    EXPECT_EQ(answer_, kDone);
    ASSERT_EQ(wall_.SetSyncCube("01-00"), kDone);
    // After SetSyncCube, an id that names no cube is keyed "255-255", and the value is the sync
    // cube's id.
    EXPECT_EQ(Query("QOV3_SynchronizeMode", "unknown").values,
        (std::map<std::string, std::string>{{"255-255", "01-00"}}));
    // The sync mode is answered from the wall: no result rows and no transport calls.
    EXPECT_TRUE(results_.empty());
    EXPECT_TRUE(tavik_->Calls().empty());

    // Results_ is not cleared between these calls, so the emptiness check below covers both
    // refusals.
    Query("Nothing", "00-00");
    EXPECT_EQ(answer_, Sdk(CUBESDK_UNKNOWN_OPERATION));
    Query("CubePower", "09-09");
    EXPECT_EQ(answer_, Sdk(CUBESDK_NO_SUCH_CUBE));
    EXPECT_TRUE(results_.empty());
}

TEST_F(CubeWallQueries, ASerialCubeIsAskedForTheRepliesOfItsModelAndItsAnswerIsStored)
{
    BuildWall(1, 2, {Cube(0, 0, "QK7140", kCom3), Cube(0, 1, "X55", kCom3)});
    // 48 zero bytes serve as the reply.
    tavik_->serialReply = CubeBytes(48, 0);
    Driver(1).answerText = "HN86";
    Driver(1).answerValues = {{"Temp", "41"}, {"Fan", "1200"}};
    // The X55's answer text goes under its id, and its answer values become one record per name,
    // in answer order.
    const CUBE_OPERATION_QUERY query = Query("PanelBoard", "00-01");
    EXPECT_EQ(answer_, kDone);
    EXPECT_EQ(query.values, (std::map<std::string, std::string>{{"00-01", "HN86"}}));
    ASSERT_EQ(values_.size(), 2u);
    EXPECT_EQ(values_[0].name, "Temp");
    EXPECT_EQ(values_[0].values, (std::map<std::string, std::string>{{"00-01", "41"}}));
    EXPECT_EQ(values_[1].name, "Fan");
    EXPECT_EQ(Rows(results_), (ResultRows{{"PanelBoard", "00-01", kDone}}));
    // The driver builds the query with code 302 and parses the 48-byte reply.
    EXPECT_EQ(Driver(1).calls,
        (std::vector<std::string>{"BuildOperationQuery 302 [] 0", "ParseOperationReply 26216 302 48"}));

    // The QK7140 at 00-00 is queried too, so the transport sees two calls.
    Query("PanelBoard", "00-00");
    const auto calls = tavik_->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].replyCount, 3) << "a QYR LCD panel answers its board in three frames";
    // 302 & 0xFF is 46: only the low byte of the code goes in the frame.
    EXPECT_EQ(calls[0].bytes, (CubeBytes{0xC1, 302 & 0xFF}));
    EXPECT_EQ(calls[0].timeoutMs, 10000u);
    EXPECT_EQ(calls[1].replyCount, 0) << "an 08LCD panel does not answer";
}

TEST_F(CubeWallQueries, AQueryThatCannotBeSentOrReadIsTheCubesResult)
{
    BuildWall(1, 1, {Cube(0, 0, "QOV-X", kCom3)});
    // The send fails, so both the answer and the cube's row carry the transport status.
    tavik_->sendStatus = RESULT_STATUS(MODULE_CUBE_TRANSPORT, 2);
    Query("CubePower", "00-00");
    EXPECT_EQ(answer_, RESULT_STATUS(MODULE_CUBE_TRANSPORT, 2));
    EXPECT_EQ(Rows(results_), (ResultRows{{"CubePower", "00-00", RESULT_STATUS(MODULE_CUBE_TRANSPORT, 2)}}));

    results_.clear();
    // The query cannot be built, and the transport call count stays at the one from the first
    // query.
    Driver(0).queryStatus = Sdk(0x1024);
    Query("CubePower", "00-00");
    EXPECT_EQ(answer_, Sdk(0x1024));
    EXPECT_EQ(Rows(results_), (ResultRows{{"CubePower", "00-00", Sdk(0x1024)}}));
    EXPECT_EQ(tavik_->Calls().size(), 1u) << "a query that was not built is not sent";

    SCOPED_TRACE("a cube that answers a failure is reported, its value is not stored");
    results_.clear();
    tavik_->sendStatus = RESULT_STATUS(MODULE_CUBE_TRANSPORT, 0);
    Driver(0).queryStatus = kDone;
    Driver(0).answerStatus = Sdk(0x1011);
    Driver(0).answerValues = {{"Temp", "41"}};
    EXPECT_TRUE(Query("CubePower", "00-00").values.empty());
    EXPECT_EQ(answer_, kDone);
    EXPECT_EQ(Rows(results_), (ResultRows{{"CubePower", "00-00", Sdk(0x1011)}}));
    EXPECT_TRUE(values_.empty());
}

TEST_F(CubeWallQueries, CubesOfTheWallReportingOneNameShareItsValueRecord)
{
    // Two QOV-X cubes answer; the QK7140 at 00-02 fails its answer.
    BuildWall(1, 3, {Cube(0, 0, "QOV-X", kCom3), Cube(0, 1, "QOV-X", kCom3), Cube(0, 2, "QK7140", kCom3)});
    Driver(0).answerText = "ON";
    Driver(0).answerValues = {{"Temp", "40"}};
    Driver(1).answerText = "OFF";
    Driver(1).answerValues = {{"Temp", "41"}, {"Lamp", "A"}};
    Driver(2).answerStatus = Sdk(0x1011);
    const CUBE_OPERATION_QUERY query = Query("CubePower", "");
    EXPECT_EQ(answer_, kDone);
    // The failing cube has no entry.
    EXPECT_EQ(query.values, (std::map<std::string, std::string>{{"00-00", "ON"}, {"00-01", "OFF"}}));
    ASSERT_EQ(values_.size(), 2u);
    EXPECT_EQ(values_[0].name, "Temp");
    // Both cubes' Temp values share one record. Lamp comes only from 00-01, so its record holds
    // one cube.
    EXPECT_EQ(values_[0].values, (std::map<std::string, std::string>{{"00-00", "40"}, {"00-01", "41"}}));
    EXPECT_EQ(values_[1].name, "Lamp");
    EXPECT_EQ(Rows(results_), (ResultRows{{"CubePower", "00-02", Sdk(0x1011)}, {"CubePower", "00-00", kDone},
                                  {"CubePower", "00-01", kDone}}))
        << "grouped by model";
}

TEST_F(CubeWallQueries, AMarrowGroupThroughTheSdksMarrowLinkFailsEachCube)
{
    // Uses the SDK's own Marrow link instead of the marrow_ fake.
    realMarrowLink_ = true;
    BuildWall(1, 2, Grid(1, 2, "QOV3", kSystem7));
    Query("CubePower", "");
    EXPECT_EQ(answer_, kDone);
    EXPECT_EQ(Rows(results_), (ResultRows{{"CubePower", "00-00", Sdk(CUBESDK_NO_MARROW_LINK)},
                                  {"CubePower", "00-01", Sdk(CUBESDK_NO_MARROW_LINK)}}));
    // The group query is built once for addresses 0 and 1 and never sent, so each cube fails.
    EXPECT_EQ(Driver(0).calls, std::vector<std::string>{"BuildOperationQuery 0 [0 1] 1"});
}

TEST_F(CubeWallQueries, AMarrowGroupIsOneRequestWhoseResultsNameTheCubesByTheirIds)
{
    // The cubes get explicit ids "cube-a" and "cube-b", which results name instead of positions.
    BuildWall(1, 2,
        {{"cube-a", 0, 0, "QOV3", kSystem7, "", "", "", ""}, {"cube-b", 0, 1, "QOV3", kSystem7, "", "", "", ""}});
    marrow_->systemReplies = {{0, {1}}, {1, {2}}};
    DEVICE_CMD_RESULT known;
    known.note = "00-01";
    known.status = Sdk(0x2002);
    DEVICE_CMD_RESULT unknown;
    unknown.note = "05-05";
    unknown.status = kDone;
    // "00-01" names a cube of the wall and comes back under that cube's id, "cube-b". "05-05"
    // names no cube and keeps its note as the oid.
    Driver(0).listResults = {known, unknown};
    Driver(0).listTexts = {{"00-00", "ON"}};
    const CUBE_OPERATION_QUERY query = Query("CubePower", "");
    EXPECT_EQ(answer_, kDone);
    EXPECT_EQ(query.values, (std::map<std::string, std::string>{{"00-00", "ON"}}));
    EXPECT_EQ(Rows(results_), (ResultRows{{"CubePower", "cube-b", Sdk(0x2002)}, {"CubePower", "05-05", kDone}}));
    EXPECT_EQ(Driver(0).calls,
        (std::vector<std::string>{"BuildOperationQuery 0 [0 1] 1", "ParseOperationReplyList 2 0 26244"}));
    const auto calls = marrow_->Calls();
    // The whole group is one system request to system 7.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "MarrowSystemRequest");
    EXPECT_EQ(calls[0].systemId, 7u);
}

TEST_F(CubeWallQueries, AMarrowCubeIsAskedOnItsOwn)
{
    BuildWall(1, 2, Grid(1, 2, "QOV3", kSystem7));
    // A two-byte reply for the single cube.
    marrow_->cubeReply = {9, 9};
    Driver(1).answerText = "ON";
    EXPECT_EQ(Query("CubePower", "00-01").values, (std::map<std::string, std::string>{{"00-01", "ON"}}));
    const auto calls = marrow_->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "MarrowCubeRequest");
    // Cube 00-01 is asked at address 1.
    EXPECT_EQ(calls[0].cubeAddress, 1);
    EXPECT_EQ(calls[0].timeoutMs, 10000u);
    EXPECT_EQ(Driver(1).calls,
        (std::vector<std::string>{"BuildOperationQuery 0 [1] 0", "ParseOperationReply 26244 0 2"}));
}

class CubeWallQueryLists : public CubeWallQueries {
protected:
    // Fills results_ and values_ in place; values_ both names the queries and receives their
    // answers.
    RESULT_STATUS QueryList(const std::string& cubeId)
    {
        return wall_.QueryOperationList(cubeId, results_, values_);
    }
};

TEST_F(CubeWallQueryLists, RecordsWithoutNamesQueryNothing)
{
    BuildWall(1, 1, {Cube(0, 0, "QOV-X", kCom3)});
    // No records give Sdk(3), and so does a record with an empty name; no driver is called.
    EXPECT_EQ(QueryList("00-00"), Sdk(3));
    values_ = {{"", {}}};
    EXPECT_EQ(QueryList("00-00"), Sdk(3));
    EXPECT_TRUE(results_.empty());
    EXPECT_TRUE(Driver(0).calls.empty());
}

TEST_F(CubeWallQueryLists, EachNameIsQueriedOnceInNameOrderAndWhatComesBackReplacesTheCallersValues)
{
    BuildWall(1, 1, {Cube(0, 0, "QOV-X", kCom3)});
    Driver(0).answerValues = {{"LoadMode", "3"}};
    // LoadMode appears twice but is queried once. Every query's answer values report LoadMode as
    // "3".
    values_ = {{"LoadMode", {{"00-00", "1"}}}, {"CubePower", {{"00-00", "ON"}}}, {"LoadMode", {}}};
    EXPECT_EQ(QueryList("00-00"), kDone);
    // Names are queried in name order, so CubePower comes before LoadMode.
    EXPECT_EQ(Rows(results_), (ResultRows{{"CubePower", "00-00", kDone}, {"LoadMode", "00-00", kDone}}));
    EXPECT_EQ(Driver(0).calls[0], "BuildOperationQuery 0 [] 0");
    EXPECT_EQ(Driver(0).calls[2], "BuildOperationQuery 1036 [] 0");
    // Two distinct names, each built and then parsed, give four driver calls.
    EXPECT_EQ(Driver(0).calls.size(), 4u);
    const std::map<std::string, std::string> reported{{"00-00", "3"}};
    // Both LoadMode records receive the reported value, and the caller's "1" is replaced.
    EXPECT_EQ(values_[0].values, reported);
    EXPECT_EQ(values_[2].values, reported);
    EXPECT_EQ(values_[1].values, (std::map<std::string, std::string>{{"00-00", "ON"}}))
        << "no query reported CubePower";

    SCOPED_TRACE("a query that reports nothing empties its record");
    Driver(0).answerValues.clear();
    // Nothing is reported for CubePower, so its record is emptied.
    values_ = {{"CubePower", {{"00-00", "ON"}}}};
    EXPECT_EQ(QueryList("00-00"), kDone);
    EXPECT_TRUE(values_[0].values.empty());
}

TEST_F(CubeWallQueryLists, APanelThatEndsAQueryWithCodeThreeIsAskedNoMore)
{
    BuildWall(1, 2, {Cube(0, 0, "QK7140", kCom3), Cube(0, 1, "QOV-X", kCom3)});
    // Transport code 3 ends the QK7140's first query. LoadMode is never asked, leaving one row,
    // and the call gives Sdk(2).
    tavik_->sendStatus = RESULT_STATUS(MODULE_CUBE_TRANSPORT, 3);
    values_ = {{"CubePower", {}}, {"LoadMode", {}}};
    EXPECT_EQ(QueryList("00-00"), Sdk(2));
    EXPECT_EQ(Rows(results_), (ResultRows{{"CubePower", "00-00", RESULT_STATUS(MODULE_CUBE_TRANSPORT, 3)}}));

    results_.clear();
    // The QOV-X at 00-01 is asked both names despite the same transport code.
    EXPECT_EQ(QueryList("00-01"), Sdk(2));
    EXPECT_EQ(results_.size(), 2u) << "other cubes are asked every name";
}

} // namespace
