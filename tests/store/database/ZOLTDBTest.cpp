/*
 * Checks the database provider's function table (functions, from ResDbProviderTest) and the
 * CZOLTDB singleton. Open restores damaged or missing root groups, and a connection from
 * OpenConnection keeps its changes hidden until CloseConnection commits them. A commit blocked by
 * a reader is undone, types without a table are answered without SQL, and group children come back
 * in a fixed order. The MissingDatabase fixture runs in an empty current directory to show that,
 * without a resource database, nothing is created or changed. Status values are compared with
 * fixed numbers or with ResDbStatus codes.
 */
#include "model/records/ResourceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/ResDbProviderFixture.h"
#include "store/provider/ResDB.h"
#include "store/rows/ResDbStatus.h"
#include "support/CapturedDebugOutput.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

using ZOLTDBTest = ResDbProviderTest;

TEST_F(ZOLTDBTest, OpenGivesEveryRootGroupItsNameBackAndAnEmptyParent)
{
    EXPECT_EQ(CZOLTDB::GetInstance().Path(), "./Resource.db");
    EXPECT_EQ(RawValues("SELECT count(*) FROM KOLM_GROUP;"), std::vector<std::string>{"25"});

    // Damages two root groups: one is renamed and one is removed.
    Exec("UPDATE KOLM_GROUP SET NAME = 'renamed' WHERE OID = 'KOLM_SIGNAL.ROOT.ID';");
    Exec("DELETE FROM KOLM_GROUP WHERE OID = 'KOLM_VWALL.ROOT.ID';");
    const RESULT_STATUS status = CZOLTDB::GetInstance().Open();

    EXPECT_EQ(status.Value(), 1125904201809920u);
    // ORDER BY OID puts the "KOLM_" rows before "RT_NOTSUPPORTED", which is the order of the
    // expected rows.
    EXPECT_EQ(Raw("SELECT NAME, LEAF, GROUPID FROM KOLM_GROUP WHERE OID IN ('KOLM_SIGNAL.ROOT.ID', "
                  "'KOLM_VWALL.ROOT.ID', 'RT_NOTSUPPORTED') ORDER BY OID;"),
        (RAW_ROWS{{"KOLM_SIGNAL", "KOLM_SIGNAL", ""}, {"KOLM_VWALL", "KOLM_VWALL", ""},
            {"KOLM_BHPROCNDECOLLATOR", "KOLM_BHPROCNDECOLLATOR", ""}}));
    // The count is back to 25: the removed root was inserted again, and no root was added twice.
    EXPECT_EQ(RawValues("SELECT count(*) FROM KOLM_GROUP;"), std::vector<std::string>{"25"});
}

TEST_F(ZOLTDBTest, AConnectionOfEntry7KeepsItsRowsFromOthersUntilEntry8Commits)
{
    CppSQLite3DB* connection = functions.OpenConnection();
    ASSERT_TRUE(connection);
    RESULT_STATUS status;
    functions.Add(connection, ADMIN, SIGNAL_ROOT, NewSignal("KOLM_SIGNAL.1", "Gate"), status);
    ASSERT_EQ(status, ResDbStatus(RESDB_OK));
    // The fixture's own reads do not see the added row yet, because the connection has not
    // committed.
    EXPECT_THAT(RawValues("SELECT NAME FROM KOLM_SIGNAL;"), IsEmpty());

    EXPECT_TRUE(functions.CloseConnection(connection));
    EXPECT_EQ(RawValues("SELECT NAME FROM KOLM_SIGNAL;"), std::vector<std::string>{"Gate"});
    // A null connection is accepted and answered with true.
    EXPECT_TRUE(functions.CloseConnection(nullptr));
}

TEST_F(ZOLTDBTest, ACommitThatAReaderBlocksIsReportedAndLeavesNoRowOfTheTransaction)
{
    // A zero timeout makes the blocked commit fail at once with SQLITE_BUSY instead of waiting.
    CZOLTDB::GetInstance().SetConnectionBusyTimeout(0);
    CppSQLite3DB* connection = functions.OpenConnection();
    ASSERT_TRUE(connection);
    RESULT_STATUS status;
    functions.Add(connection, ADMIN, SIGNAL_ROOT, NewSignal("KOLM_SIGNAL.1", "Gate"), status);
    ASSERT_EQ(status, ResDbStatus(RESDB_OK));
    // The reader's open transaction holds the file's shared lock, which a commit must wait for.
    db.execDML("begin transaction;");
    // Finalizing the statement ends the query but keeps the transaction open, and with it the
    // reader's lock.
    db.execQuery("SELECT count(*) FROM KOLM_GROUP;").finalize();
    CapturedDebugOutput debug;

    EXPECT_FALSE(functions.CloseConnection(connection));

    // The reader commits only after CloseConnection has failed. The read below then shows that the
    // failed commit kept none of its rows.
    db.execDML("commit transaction;");
    EXPECT_THAT(debug.Text(), HasSubstr("SQLITE_BUSY"));
    EXPECT_THAT(RawValues("SELECT NAME FROM KOLM_SIGNAL;"), IsEmpty());
}

// Types whose table is not in the file are answered without any statement.
TEST_F(ZOLTDBTest, TypesWithoutATableInTheFileAreAnsweredWithoutSql)
{
    const RESULT_STATUS notSupported = ResDbStatus(RESDB_NOT_SUPPORTED);
    for (const int type : {RT_NOTSUPPORTED, RT_LEDUNIT, RT_UNITLOOP, RT_BHPROCNDECOLLATOR, 0x4242}) {
        SCOPED_TRACE(type);
        ZOLT_RESOURCE_LIST out;
        ZOLT_RESOURCE_LIST requests{std::make_shared<ZOLT_RESOURCE>("X.1", type, "x")};
        // A null connection is enough, because these types are turned away before any statement
        // would run.
        EXPECT_EQ(functions.ListAll(nullptr, ADMIN, type, true, out), notSupported);
        EXPECT_EQ(functions.ListFiltered(nullptr, type, 0, out), notSupported);
        EXPECT_EQ(functions.ListPage(nullptr, ADMIN, type, "", false, 10, true, out), notSupported);
        EXPECT_EQ(functions.FindByNames(nullptr, type, true, requests, out), notSupported);
        EXPECT_EQ(functions.FindByOids(nullptr, type, true, requests, out), notSupported);
        EXPECT_EQ(functions.Search(nullptr, ADMIN, type, 3, true, {"x"}, out), notSupported);
        ZOLT_RESOURCE_PTR first;
        EXPECT_FALSE(functions.FindFirst(&HasAllExtraValues, {}, type, first));
        EXPECT_THAT(out, IsEmpty());

        const ZOLT_RESOURCE_PTR resource = requests.front();
        RESULT_STATUS added, modified, moved, deleted;
        std::string group;
        ZOLT_RESOURCE_LIST further;
        functions.Add(nullptr, ADMIN, SIGNAL_ROOT, resource, added);
        functions.Modify(nullptr, resource, modified, group);
        functions.Move(nullptr, SIGNAL_ROOT, resource, moved, group);
        functions.Delete(nullptr, ADMIN, resource, deleted, group, further);
        // All four change calls report the same not-supported status.
        EXPECT_EQ(std::vector({added, modified, moved, deleted}), std::vector(4, notSupported));
    }
    // log records every statement run, and none was run for any of these types.
    EXPECT_THAT(log.Statements(), IsEmpty());
}

TEST_F(ZOLTDBTest, GroupChildrenAreTheMembersThenTheSubgroupsFollowedByTheExternalServers)
{
    AddSignal("KOLM_SIGNAL.2", "Yard");
    // Inserted after Yard, yet listed first: members come back ordered by name.
    AddSignal("KOLM_SIGNAL.1", "Gate");
    Exec("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES ('KOLM_GROUP.cams', 'Cameras', 'KOLM_SIGNAL', "
         "'KOLM_SIGNAL.ROOT.ID');");
    Exec("INSERT INTO KOLM_THIRDRESOURCESERVER (OID, NAME, MODEL, GROUPID) VALUES ('KOLM_THIRDRESOURCESERVER.1', "
         "'Archive', 'NVR', 'KOLM_SIGNAL.ROOT.ID');");
    int memberType = 0;
    ZOLT_RESOURCE_LIST members, subgroups;

    const RESULT_STATUS status
        = functions.ListGroupChildren(nullptr, ADMIN, SIGNAL_ROOT, false, memberType, members, subgroups);

    EXPECT_EQ(status, ResDbStatus(RESDB_OK));
    EXPECT_EQ(memberType, RT_SIGNAL);
    EXPECT_EQ(Names(members), (std::vector<std::string>{"Gate", "Yard"}));
    // Archive sorts before Cameras by name but comes after it, so external servers follow the
    // subgroups whatever their names.
    EXPECT_EQ(Names(subgroups), (std::vector<std::string>{"Cameras", "Archive"}));
    EXPECT_EQ(functions.GetGroupMemberType(nullptr, SIGNAL_ROOT), RT_SIGNAL);
    // A group that does not exist gives member type 0.
    EXPECT_EQ(functions.GetGroupMemberType(nullptr, "KOLM_GROUP.none"), 0);
}

// Without the file, or with a file that is no resource database, nothing is opened, made or changed.
class MissingDatabase : public testing::Test {
protected:
    // Members are built before SetUp runs, so current has already switched to the empty folder
    // when Open is called.
    void SetUp() override { CZOLTDB::GetInstance().Open(); }

    TempDir folder;
    CurrentDirectory current{folder.Path()};
    RESDB_FUNCTIONS functions = ResourceDatabaseFunctions();
};

TEST_F(MissingDatabase, OpenRefusesAMissingFileAndOneThatIsNoResourceDatabaseAndLeavesThemAsTheyAre)
{
    EXPECT_EQ(CZOLTDB::GetInstance().Open().Value(), 1125904201814016u);
    EXPECT_FALSE(std::filesystem::exists(folder.File("Resource.db")));
    // Create gives nothing when Open has no database to work on.
    EXPECT_FALSE(CResDB::Create());

    // Garbage and zero bytes are both refused and left exactly as they were, unlike start-up
    // creation, which rebuilds a zero-byte file.
    for (const std::string& bytes : {std::string("not a database\n"), std::string()}) {
        WriteFileBytes(folder.File("Resource.db"), bytes);
        EXPECT_EQ(CZOLTDB::GetInstance().Open().Value(), 1125904201814016u);
        EXPECT_EQ(ReadFileBytes(folder.File("Resource.db")), bytes);
    }
}

TEST_F(MissingDatabase, EmptyLookUpsAnswerAtOnceAndChangesFindNoConnection)
{
    SqlStatementLog log;
    ZOLT_RESOURCE_LIST requests, out;
    // Empty request lists are answered with a status before any statement is run.
    EXPECT_EQ(functions.FindByNames(nullptr, RT_SIGNAL, true, requests, out).Value(), 1125904201809920u);
    EXPECT_EQ(functions.FindByOids(nullptr, RT_SIGNAL, true, requests, out).Value(), 1125904201809920u);
    EXPECT_THAT(log.Statements(), IsEmpty());

    RESULT_STATUS status;
    functions.Add(nullptr, ADMIN, SIGNAL_ROOT, NewSignal("KOLM_SIGNAL.1", "Gate"), status);
    EXPECT_EQ(status.Value(), 1125904201814022u);
    EXPECT_EQ(functions.ListAll(nullptr, ADMIN, RT_SIGNAL, true, out), ResDbStatus(RESDB_NOT_SUPPORTED));
    EXPECT_EQ(functions.OpenConnection(), nullptr);
    // None of these calls created any file in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
