// The constraints of the schema that the table code relies on.
#include "platform/CppSQLite3.h"
#include "resources/SqlResource.h"
#include "store/database/ResourceDatabaseCreator.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using testing::HasSubstr;

// SetUp builds a fresh database from the bundled script through CreateResourceDatabase and opens
// it. A failed ASSERT in SetUp skips the test body.
class ResourceSchema : public testing::Test {
protected:
    void SetUp() override
    {
        std::string script;
        ASSERT_TRUE(LoadSqlResource(script));
        ASSERT_TRUE(CreateResourceDatabase(folder.File("Resource.db"), script));
        db.open(folder.File("Resource.db"));
    }

    std::string Text(const std::string& sql, std::string_view nullValue = "<none>")
    {
        return db.execQuery(sql).getStringField(0, nullValue);
    }

    // Returns the first column as an integer, used here for count(*) results.
    int Count(const std::string& sql) { return db.execQuery(sql).getIntField(0); }

    TempDir folder;
    CppSQLite3DB db;
};

TEST_F(ResourceSchema, AGroupNameIsUniqueUnderItsParentOnly)
{
    db.execDML("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) "
               "VALUES ('KOLM_GROUP.1', 'Cameras', 'KOLM_SIGNAL', 'KOLM_SIGNAL.ROOT.ID');");
    // FAIL is reached only if the second insert did not throw.
    try {
        db.execDML("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) "
                   "VALUES ('KOLM_GROUP.2', 'Cameras', 'KOLM_SIGNAL', 'KOLM_SIGNAL.ROOT.ID');");
        FAIL() << "a second group of the same name under the same parent";
    } catch (const CppSQLite3Exception& error) {
        // 19 is SQLite's SQLITE_CONSTRAINT result code.
        EXPECT_EQ(error.errorCode(), 19);
        // The table code tells a name conflict from the words NAME and unique in this text.
        EXPECT_THAT(error.errorMessage(), HasSubstr("UNIQUE constraint failed: KOLM_GROUP.NAME"));
    }
    // The same name under a different parent, the group KOLM_GROUP.1, is allowed. execDML returns
    // the number of changed rows.
    EXPECT_EQ(db.execDML("INSERT INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) "
                         "VALUES ('KOLM_GROUP.3', 'Cameras', 'KOLM_SIGNAL', 'KOLM_GROUP.1');"),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM KOLM_GROUP WHERE NAME = 'Cameras';"), 2);
}

// One case of the replace-on-conflict check: a table and an insert that hits the same key twice.
struct SIDE_TABLE {
    const char* table;
    const char* insert;      // the same key twice; "?" takes the value of a column outside the key
    const char* valueColumn; // null when every column belongs to the key
};

void PrintTo(const SIDE_TABLE& side, std::ostream* out)
{
    *out << side.table;
}

class SideTableKey : public ResourceSchema, public testing::WithParamInterface<SIDE_TABLE> {};

// The same compiled statement runs twice. A conflict that raised an error would throw; one that
// ignored the insert would keep "first". One row holding "second" shows the row was replaced.
TEST_P(SideTableKey, AnInsertWithAnExistingKeyReplacesTheRow)
{
    const SIDE_TABLE& side = GetParam();
    CppSQLite3Statement insert = db.compileStatement(side.insert);
    for (const char* value : {"first", "second"}) {
        // Without a value column, the statement runs twice unchanged and only the row count is
        // checked.
        if (side.valueColumn)
            insert.bind(1, value);
        EXPECT_EQ(insert.execDML(), 1);
    }
    EXPECT_EQ(Count(std::string("SELECT count(*) FROM ") + side.table + ";"), 1);
    if (side.valueColumn) {
        // valueColumn goes into the SQL as written, which is why the NDECOLLATOR_WINDOW case gives
        // LEFT in brackets: LEFT is an SQL keyword.
        EXPECT_EQ(Text(std::string("SELECT ") + side.valueColumn + " FROM " + side.table + ";"), "second");
    }
}

INSTANTIATE_TEST_SUITE_P(ChannelPortsWallMembersBoardsWindowsAndPools, SideTableKey,
    testing::Values(
        SIDE_TABLE{"INCHANNELPORT",
            "INSERT INTO INCHANNELPORT (OID, CHANNEL, HEADWATER_OID, HEADWATER_TYPE, HEADWATER_CHANNEL, OUTPUT) "
            "VALUES ('KOLM_MATRIX.1', 1, 'KOLM_SIGNAL.1', 'SIGNAL', 0, ?);",
            "OUTPUT"},
        SIDE_TABLE{"OUTCHANNELPORT",
            "INSERT INTO OUTCHANNELPORT (OID, CHANNEL, CHANNEL_TYPE, AVAILABLEINPUT) "
            "VALUES ('KOLM_MATRIX.1', 2, 'VIDEO', ?);",
            "AVAILABLEINPUT"},
        SIDE_TABLE{"VWALL_UNIT_INFO",
            "INSERT INTO VWALL_UNIT_INFO (OID, CUBE_ID, X) VALUES ('KOLM_VWALL.1', 'KOLM_UNIT.1', ?);", "X"},
        SIDE_TABLE{"VWALL_BHPROC_INFO",
            "INSERT INTO VWALL_BHPROC_INFO (OID, PROC_ID, BEGIN_X, BEGIN_Y, END_X, END_Y) "
            "VALUES ('KOLM_VWALL.1', 'KOLM_PROCESSOR.1', 0, 0, 1, 1);",
            nullptr},
        SIDE_TABLE{"VWALL_SIGBORADS",
            "INSERT INTO VWALL_SIGBORADS (WALL_ID, PROC_ID, IP, SLOT, CHANNEL, X, Y, BORAD_TYPE) "
            "VALUES ('KOLM_VWALL.1', 'KOLM_PROCESSOR.1', '10.0.0.2', 3, 1, 0, 0, 'DVI');",
            nullptr},
        SIDE_TABLE{"BHPROCESSOR_SIGBORADS",
            "INSERT INTO BHPROCESSOR_SIGBORADS (OID, IP, SLOT, CHANNEL, X, Y, BORAD_TYPE) "
            "VALUES ('KOLM_PROCESSOR.1', '10.0.0.2', 3, 1, 0, 0, 'DVI');",
            nullptr},
        SIDE_TABLE{"NDECOLLATOR_WINDOW",
            "INSERT INTO NDECOLLATOR_WINDOW (OID, OUTPORT, INPORT, [LEFT]) VALUES ('KOLM_NDECOLLATOR.1', 1, 2, ?);",
            "[LEFT]"},
        SIDE_TABLE{"SCENE_WINDOW",
            "INSERT INTO SCENE_WINDOW (OID, WINDOW_TYPE, [LEFT], TOP, WIDTH, HEIGHT, DESKTOP_TYPE, Z_ORDER, WALL_ID, "
            "SPATH_ROAD) VALUES ('KOLM_SCENE.1', 'VIDEO', 0, 0, 100, 100, 0, 1, 'KOLM_VWALL.1', ?);",
            "SPATH_ROAD"},
        SIDE_TABLE{"SIGNALCIRCLELIST",
            "INSERT INTO SIGNALCIRCLELIST (OID, SIGNAL_ID) VALUES ('KOLM_SIGNALPOOL.1', 'KOLM_SIGNAL.1');",
            nullptr}));

// The second insert names the same cube in lower case for another wall. It replaces the first row,
// so the key on CUBE_ID ignores case and does not include the wall.
TEST_F(ResourceSchema, ACubeAddedToASecondWallLeavesTheFirst)
{
    db.execDML("INSERT INTO VWALL_UNIT_INFO (OID, CUBE_ID, X, Y) VALUES ('KOLM_VWALL.1', 'KOLM_UNIT.7', 0, 0);");
    db.execDML("INSERT INTO VWALL_UNIT_INFO (OID, CUBE_ID, X, Y) VALUES ('KOLM_VWALL.2', 'kolm_unit.7', 2, 1);");
    CppSQLite3Query rows = db.execQuery("SELECT OID, X, Y FROM VWALL_UNIT_INFO;");
    ASSERT_FALSE(rows.eof());
    EXPECT_EQ(rows.getStringField(0), "KOLM_VWALL.2");
    EXPECT_EQ(rows.getIntField(1), 2);
    // After the one row of KOLM_VWALL.2, the query must be at its end.
    rows.nextRow();
    EXPECT_TRUE(rows.eof());
}

TEST_F(ResourceSchema, AnExternalServerWithoutGroupLandsInTheSignalRoot)
{
    db.execDML("INSERT INTO KOLM_THIRDRESOURCESERVER (OID, NAME) VALUES ('KOLM_THIRDRESOURCESERVER.1', 'Archive');");
    // No GROUPID was given, so the schema default puts the server in the signal root.
    EXPECT_EQ(Text("SELECT GROUPID FROM KOLM_THIRDRESOURCESERVER;"), "KOLM_SIGNAL.ROOT.ID");
}

TEST_F(ResourceSchema, IdentifierLookupsIgnoreTheCaseOfLettersExceptForPixelData)
{
    db.execDML("INSERT INTO KOLM_SIGNAL (OID, NAME) VALUES ('KOLM_SIGNAL.0A1b-C2', 'Camera 1');");
    db.execDML("INSERT INTO INCHANNELPORT (OID, CHANNEL) VALUES ('KOLM_MATRIX.Ab', 1);");
    db.execDML("INSERT INTO CUSTOM_PIXELDATA (OID, DATA) VALUES ('Pixel.A', 'data');");

    // Mixed-case forms of OIDs, names and models still find their rows.
    EXPECT_EQ(Text("SELECT NAME FROM KOLM_CLIENT WHERE OID = 'kolm_client.ADMIN';"), "admin");
    EXPECT_EQ(Text("SELECT NAME FROM KOLM_CLIENT WHERE NAME = 'ADMIN';"), "admin");
    EXPECT_EQ(Text("SELECT NAME FROM KOLM_SIGNAL WHERE OID = 'kolm_signal.0a1B-c2';"), "Camera 1");
    EXPECT_EQ(Text("SELECT NAME FROM KOLM_GROUP WHERE OID = 'kolm_vwall.root.id';"), "KOLM_VWALL");
    EXPECT_EQ(Text("SELECT MODEL FROM MATRIX_SCRIPT WHERE MODEL = 'extron';"), "EXTRON");
    EXPECT_EQ(Count("SELECT count(*) FROM INCHANNELPORT WHERE OID = 'kolm_matrix.aB';"), 1);

    EXPECT_EQ(Text("SELECT DATA FROM CUSTOM_PIXELDATA WHERE OID = 'pixel.a';"), "<none>");
    EXPECT_EQ(Text("SELECT DATA FROM CUSTOM_PIXELDATA WHERE OID = 'Pixel.A';"), "data");
}

TEST_F(ResourceSchema, DeletingAnOperatorLeavesItsRightsRows)
{
    db.execDML("INSERT INTO KOLM_CLIENT (OID, NAME) VALUES ('KOLM_CLIENT.1', 'operator');");
    db.execDML("INSERT INTO CLIENT_OPERABLE_RES (USERID, RESOURCEID) VALUES ('KOLM_CLIENT.1', 'KOLM_SIGNAL.1');");
    db.execDML("INSERT INTO CLIENT_OPERABLE_GROUP (USERID, GROUPID) VALUES ('KOLM_CLIENT.1', 'KOLM_GROUP.1');");
    db.execDML("INSERT INTO CLIENT_VWALL_RES (USERID, WALLID) VALUES ('KOLM_CLIENT.1', 'KOLM_VWALL.1');");
    EXPECT_EQ(db.execDML("DELETE FROM KOLM_CLIENT WHERE OID = 'KOLM_CLIENT.1';"), 1);
    // All three rights rows remain after the operator is deleted, so deletion does not cascade to
    // them.
    EXPECT_EQ(Count("SELECT (SELECT count(*) FROM CLIENT_OPERABLE_RES) + (SELECT count(*) FROM CLIENT_OPERABLE_GROUP)"
                    " + (SELECT count(*) FROM CLIENT_VWALL_RES);"),
        3);
}

} // namespace
