/*
 * Builds a fresh resource database for each test from the SQL script and opens it in db. It also
 * gives raw access for checks: all tables dumped, chosen tables read with rows sorted, and helpers
 * that insert accounts, grants and signals with bound parameters.
 */
#include "ResourceDbFixture.h"

#include "platform/BoundStatement.h"
#include "resources/SqlResource.h"
#include "store/database/ResourceDatabaseCreator.h"

#include <algorithm>

std::vector<std::string> Names(const ZOLT_RESOURCE_LIST& list)
{
    std::vector<std::string> names;
    for (const ZOLT_RESOURCE_PTR& resource : list)
        names.push_back(resource->name);
    return names;
}

void ResourceDbTest::SetUp()
{
    std::string script;
    // Each ASSERT ends SetUp at the first step that fails, so the later steps never run on a
    // half-built database.
    ASSERT_TRUE(LoadSqlResource(script));
    ASSERT_TRUE(CreateResourceDatabase(Path(), script));
    ASSERT_TRUE(db.OpenLogical(Path()));
    log.Clear();
}

std::map<std::string, RAW_ROWS> ResourceDbTest::AllRows() const
{
    std::map<std::string, RAW_ROWS> rows;
    // Table names come from sqlite_master, and each table's rows are read in rowid order, which is
    // the order they were inserted unless rows were removed.
    for (const std::string& table : RawValues("SELECT name FROM sqlite_master WHERE type = 'table';"))
        rows[table] = Raw("SELECT * FROM " + table + " ORDER BY rowid;");
    return rows;
}

RAW_ROWS ResourceDbTest::RawTables(std::initializer_list<std::string> tables, const std::string& condition) const
{
    RAW_ROWS all;
    for (const std::string& table : tables) {
        // The condition is added as raw WHERE text. Each table's rows are sorted so comparisons do
        // not depend on row order, while the tables keep the order given.
        RAW_ROWS rows = Raw("SELECT * FROM " + table + (condition.empty() ? "" : " WHERE " + condition) + ";");
        std::sort(rows.begin(), rows.end());
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

void ResourceDbTest::AddAccount(const std::string& oid, int signalOption, int modeOption, int planOption,
    int mdeviceOption)
{
    // PRIORITY and WALLOPTION are fixed at 1, and NAME is "name of " plus the oid.
    ExecuteBound(db,
        "INSERT INTO KOLM_CLIENT (OID, NAME, PRIORITY, WALLOPTION, SIGNALOPTION, MODEOPTION, PLANOPTION, MDEVICEOPTION) "
        "VALUES (?, ?, 1, 1, ?, ?, ?, ?);",
        oid, "name of " + oid, signalOption, modeOption, planOption, mdeviceOption);
}

void ResourceDbTest::Grant(const std::string& user, const std::string& resource, const std::string& type)
{
    ExecuteBound(db, "INSERT INTO CLIENT_OPERABLE_RES (USERID, RESOURCEID, RESOURCETYPE) VALUES (?, ?, ?);", user,
        resource, type);
}

void ResourceDbTest::AddSignal(const std::string& oid, const std::string& name, const std::string& group,
    const std::string& output)
{
    // Output is bound before group, matching the column order OUTPUT, GROUPID, although the
    // parameters are given as group then output.
    ExecuteBound(db, "INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, GROUPID) VALUES (?, ?, ?, ?);", oid, name, output,
        group);
}
