/*
 * Tests the SQLite wrapper against a new database file for each test. The fixture opens test.db in
 * its own temporary folder and creates table T, whose NAME is unique. Statements are compiled from
 * the connection and bound by one-based position. They are then run with execDML, which answers
 * the changed-row count, or with execQuery, whose cursor is read with eof, the typed field getters
 * and nextRow. BindAll, CompileBound and ExecuteBound bind several values in one call, and the
 * later tests use them to show what bindings a reused or recompiled statement keeps. Failures
 * reach the caller as CppSQLite3Exception, carrying a code and a formatted message.
 */
#include "platform/BoundStatement.h"
#include "platform/CppSQLite3.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::StartsWith;

class CppSQLite3Test : public testing::Test {
protected:
    // NAME's UNIQUE constraint is what the constraint-error test trips; NUMBER and NOTE stay
    // nullable, so a row may leave them empty for the NULL-read checks.
    void SetUp() override
    {
        db.open(folder.File("test.db"));
        db.execDML("CREATE TABLE T (NAME VARCHAR UNIQUE, NUMBER INTEGER, NOTE VARCHAR);");
    }

    // Collects column 0 of every row as text, in the order the query yields them; an integer
    // column comes back as its decimal text, as the sixty-four-bit test relies on.
    std::vector<std::string> Names(const std::string& sql)
    {
        std::vector<std::string> names;
        for (CppSQLite3Query query = db.execQuery(sql); !query.eof(); query.nextRow())
            names.push_back(query.getStringField(0));
        return names;
    }

    // Declared before db, so it is destroyed after it: the connection closes before the temporary
    // folder goes.
    TempDir folder;
    CppSQLite3DB db;
};

// The three inserts store NUMBER -1, -2 and -3.
TEST_F(CppSQLite3Test, BindsTextAndIntegersByPositionAndAnswersTheChangedRows)
{
    CppSQLite3Statement insert = db.compileStatement("INSERT INTO T (NAME, NUMBER) VALUES (?, ?);");
    for (int number = 1; number <= 3; ++number) {
        insert.bind(1, "Wall " + std::to_string(number));
        insert.bind(2, -number);
        EXPECT_EQ(insert.execDML(), 1);
    }
    // Quotes and text that looks like SQL stay data.
    insert.bind(1, "x'); DROP TABLE T; --");
    // This NULL number marks the row that the IS NULL query finds at the end.
    insert.bindNull(2);
    EXPECT_EQ(insert.execDML(), 1);

    CppSQLite3Statement update = db.compileStatement("UPDATE T SET NOTE = ? WHERE NUMBER < ?;");
    update.bind(1, "Überblick");
    update.bind(2, -1);
    // NUMBER < -1 matches -2 and -3, so two rows change; -1 is not below -1, and NULL < -1 is not
    // true, so neither of those rows changes.
    EXPECT_EQ(update.execDML(), 2);
    // A delete that matches nothing answers 0 rather than failing.
    EXPECT_EQ(db.execDML("DELETE FROM T WHERE NAME = 'nobody';"), 0);

    CppSQLite3Statement select = db.compileStatement("SELECT NAME, NUMBER, NOTE FROM T WHERE NUMBER = ?;");
    select.bind(1, -3);
    CppSQLite3Query query = select.execQuery();
    // Only the third insert stored -3.
    ASSERT_FALSE(query.eof());
    EXPECT_EQ(query.getStringField(0), "Wall 3");
    EXPECT_EQ(query.getIntField(1), -3);
    EXPECT_EQ(query.getStringField(2), "Überblick");
    query.nextRow();
    EXPECT_TRUE(query.eof());
    // The same statement runs again with a new value.
    select.bind(1, -1);
    // Assigning the new cursor replaces the one from the first run.
    query = select.execQuery();
    EXPECT_EQ(query.getStringField(0), "Wall 1");

    EXPECT_EQ(Names("SELECT NAME FROM T WHERE NUMBER IS NULL;"), std::vector<std::string>{"x'); DROP TABLE T; --"});
}

TEST_F(CppSQLite3Test, ASixtyFourBitBindKeepsUnsignedThirtyTwoBitValuesPositive)
{
    CppSQLite3Statement insert = db.compileStatement("INSERT INTO T (NAME, NUMBER) VALUES ('max', ?);");
    // Widening to int64_t before the bind keeps 4294967295; read back through Names it is the
    // positive decimal text.
    insert.bind(1, static_cast<int64_t>(UINT32_MAX));
    insert.execDML();
    EXPECT_EQ(Names("SELECT NUMBER FROM T;"), std::vector<std::string>{"4294967295"});
}

TEST_F(CppSQLite3Test, AnEmptyTextBindsAsTextWhereverItsViewComesFrom)
{
    // A default view has no data pointer, which SQLite would take for NULL.
    for (const std::string_view empty : {std::string_view(), std::string_view("")}) {
        CppSQLite3Statement select = db.compileStatement("SELECT typeof(?);");
        select.bind(1, empty);
        // typeof reports the storage class SQLite received, so "text" proves the empty view did
        // not go through as NULL.
        EXPECT_EQ(select.execQuery().getStringField(0), "text");
    }
}

TEST_F(CppSQLite3Test, ReadsNullAsTheDefaultAndOnlyIntegerReadsOfMissingColumnsFail)
{
    db.execDML("INSERT INTO T (NAME) VALUES ('only a name');");
    CppSQLite3Query query = db.execQuery("SELECT NAME, NUMBER, NOTE FROM T;");
    ASSERT_EQ(query.numFields(), 3);
    // A NULL reads as "" or as the default given; the integer reads below give 0 or the default in
    // the same way.
    EXPECT_EQ(query.getStringField(2), "");
    EXPECT_EQ(query.getStringField(2, "none"), "none");
    EXPECT_EQ(query.getIntField(1), 0);
    EXPECT_EQ(query.getIntField(1, -1), -1);
    EXPECT_TRUE(query.fieldIsNull(1));
    EXPECT_FALSE(query.fieldIsNull(0));

    // Text reads of a column past the end, or of index -1, quietly answer the default.
    EXPECT_EQ(query.getStringField(3, "default"), "default");
    EXPECT_EQ(query.getStringField(-1, "default"), "default");
    try {
        // The integer read of the same missing column throws CPPSQLITE_ERROR instead, so only the
        // try shows whether it failed.
        query.getIntField(3);
        FAIL() << "an integer read of a missing column must fail";
    } catch (const CppSQLite3Exception& error) {
        EXPECT_EQ(error.errorCode(), CPPSQLITE_ERROR);
        EXPECT_STREQ(error.errorMessage(), "CPPSQLITE_ERROR[1000]: Invalid field index requested");
    }

    query.nextRow();
    ASSERT_TRUE(query.eof());
    // Past the last row a text read also gives the default.
    EXPECT_EQ(query.getStringField(0, "after the end"), "after the end");
}

TEST_F(CppSQLite3Test, ErrorsCarryTheErrorNameItsNumberAndTheSqliteMessage)
{
    db.execDML("INSERT INTO T (NAME) VALUES ('twice');");
    try {
        db.execDML("INSERT INTO T (NAME) VALUES ('twice');");
        FAIL();
    } catch (const CppSQLite3Exception& error) {
        // 19 is SQLite's code for a constraint failure; what() carries the same text as
        // errorMessage().
        EXPECT_EQ(error.errorCode(), 19);
        EXPECT_STREQ(error.what(), "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: T.NAME");
    }

    CppSQLite3Statement insert = db.compileStatement("INSERT INTO T (NAME) VALUES (?);");
    insert.bind(1, "twice");
    try {
        insert.execDML();
        FAIL();
    } catch (const CppSQLite3Exception& error) {
        // The same failure reached through a compiled statement is reported in the same form.
        EXPECT_STREQ(error.errorMessage(), "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: T.NAME");
    }
    // The failed run leaves the statement usable.
    insert.bind(1, "once");
    EXPECT_EQ(insert.execDML(), 1);

    try {
        // Bad SQL fails when it is compiled, not when it is run.
        db.compileStatement("SELEKT * FROM T;");
        FAIL();
    } catch (const CppSQLite3Exception& error) {
        EXPECT_THAT(error.errorMessage(), StartsWith("SQLITE_ERROR[1]: near \"SELEKT\""));
    }
}

TEST_F(CppSQLite3Test, TheLogicalCollationOrdersDigitRunsByValueAndIgnoresCase)
{
    for (const char* name : {"C10", "c9", "B2", "C1", "b10"})
        db.execDML(std::string("INSERT INTO T (NAME) VALUES ('") + name + "');");
    // Case is ignored, and digit runs compare by value. So B2 comes before b10 because 2 < 10, and
    // C1, c9, C10 follow in the order 1, 9, 10. A plain byte order would instead give B2, C1, C10,
    // b10, c9.
    EXPECT_EQ(Names("SELECT NAME FROM T ORDER BY NAME COLLATE StrCmpLogical;"),
        (std::vector<std::string>{"B2", "b10", "C1", "c9", "C10"}));
}

TEST_F(CppSQLite3Test, ATransactionIsSeenByOtherConnectionsOnlyAfterTheCommit)
{
    CppSQLite3DB other;
    // A second connection to the same file, used to see what the first has committed.
    ASSERT_TRUE(other.OpenLogical(folder.File("test.db")));

    db.BeginTransaction();
    db.execDML("INSERT INTO T (NAME) VALUES ('pending');");
    // The uncommitted insert is not yet visible to the other connection.
    EXPECT_TRUE(other.execQuery("SELECT * FROM T;").eof());
    db.CommitTransaction();
    EXPECT_FALSE(other.execQuery("SELECT * FROM T;").eof());

    // Without an open transaction the commit fails inside and is ignored.
    db.CommitTransaction();
}

TEST_F(CppSQLite3Test, AStatementCompiledAgainStartsWithoutTheBindingsOfItsLastUse)
{
    const std::string sql = "INSERT INTO T (NAME, NUMBER) VALUES (?, ?);";
    {
        CppSQLite3Statement insert = db.compileStatement(sql);
        // BindAll binds its values to positions 1 and 2 in order, as the row "first/1" read back
        // below shows.
        BindAll(insert, "first", 1);
        insert.execDML();
    }
    // Run with nothing bound, as a newly compiled statement would: both values are NULL.
    CppSQLite3Statement again = db.compileStatement(sql);
    again.execDML();
    EXPECT_EQ(Names("SELECT coalesce(NAME, 'null') || '/' || coalesce(NUMBER, 'null') FROM T ORDER BY rowid;"),
        (std::vector<std::string>{"first/1", "null/null"}));
}

// Texts bound without a copy come from temporaries that are gone once the call returns; the statement goes
// back to the cache unbound, so its next use neither reads them nor keeps them.
TEST_F(CppSQLite3Test, AChangeRunWithTemporaryTextsStoresThemAndLeavesNothingBound)
{
    const std::string sql = "INSERT INTO T (NAME, NUMBER) VALUES (?, ?);";
    // ExecuteBound answers the changed-row count. Its text arguments are temporaries, so each
    // value must already be stored when the call returns.
    EXPECT_EQ(ExecuteBound(db, sql, std::string(40, 'x') + "first", 1), 1);
    // 4000000000 needs more than 32 bits and is stored whole.
    EXPECT_EQ(ExecuteBound(db, sql, std::string_view("second"), int64_t{4000000000}), 1);
    // Recompiling the same text gets a statement with nothing bound, which inserts the null/null
    // row.
    CppSQLite3Statement again = db.compileStatement(sql);
    again.execDML();
    EXPECT_EQ(Names("SELECT coalesce(NAME, 'null') || '/' || coalesce(NUMBER, 'null') FROM T ORDER BY rowid;"),
        (std::vector<std::string>{std::string(40, 'x') + "first/1", "second/4000000000", "null/null"}));
}

TEST_F(CppSQLite3Test, TwoStatementsOfOneTextInUseAtOnceRunApart)
{
    db.execDML("INSERT INTO T (NAME, NUMBER) VALUES ('a', 1), ('b', 2);");
    const std::string sql = "SELECT NAME FROM T WHERE NUMBER = ?;";
    // CompileBound hands back the compiled statement with its value already bound to position 1.
    CppSQLite3Statement outer = CompileBound(db, sql, 1);
    CppSQLite3Query outerRows = outer.execQuery();
    {
        // A nested look-up of the same text while the outer rows are still being read.
        CppSQLite3Statement inner = CompileBound(db, sql, 2);
        EXPECT_EQ(inner.execQuery().getStringField(0), "b");
    }
    // The outer cursor still holds row "a" after the inner look-up of the same text has run and
    // gone.
    EXPECT_EQ(outerRows.getStringField(0), "a");
    outerRows.nextRow();
    EXPECT_TRUE(outerRows.eof());
}

TEST_F(CppSQLite3Test, AStatementMayOutliveItsConnection)
{
    CppSQLite3Statement kept = db.compileStatement("SELECT 1;");
    db.execDML("SELECT 1;");
    db.close();
    // Finalizing after the connection has closed must not throw.
    kept.finalize();
    EXPECT_FALSE(db.isOpen());
}

TEST(CppSQLite3DB, OpenLogicalAnswersFalseWhereNoFileCanBeMade)
{
    TempDir folder;
    CppSQLite3DB db;
    // The missing folder means no file can be created: OpenLogical answers false instead of
    // throwing, and any later use throws.
    EXPECT_FALSE(db.OpenLogical(folder.File("missing-folder/Resource.db")));
    EXPECT_FALSE(db.isOpen());
    EXPECT_THROW(db.execDML("SELECT 1;"), CppSQLite3Exception);
}

TEST(CppSQLite3DB, AnOpenOfExistingFilesOnlyMakesNoFile)
{
    TempDir folder;
    CppSQLite3DB db;
    // ExistingOnly refuses a missing file and creates none; the default mode in the next open
    // creates it.
    EXPECT_FALSE(db.OpenLogical(folder.File("Resource.db"), CppSQLite3OpenMode::ExistingOnly));
    EXPECT_FALSE(std::filesystem::exists(folder.File("Resource.db")));

    ASSERT_TRUE(db.OpenLogical(folder.File("Resource.db")));
    db.execDML("CREATE TABLE T (NAME VARCHAR);");
    db.close();
    EXPECT_TRUE(db.OpenLogical(folder.File("Resource.db"), CppSQLite3OpenMode::ExistingOnly));
    EXPECT_TRUE(db.execQuery("SELECT * FROM T;").eof());
}

} // namespace
