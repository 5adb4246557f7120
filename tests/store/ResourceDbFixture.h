#pragma once

#include "SqlStatementLog.h"
#include "platform/CppSQLite3.h"
#include "store/tables/ZOLTResourceTable.h"
#include "support/RawSqlite.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

// The built-in administrator and an operator whom the rights rules apply to.
inline constexpr const char* ADMIN = "KOLM_CLIENT.admin";
inline constexpr const char* OPERATOR = "KOLM_CLIENT.op";

// The names of the listed resources, in list order.
std::vector<std::string> Names(const ZOLT_RESOURCE_LIST& list);

// A Resource.db made by the store's own creation function in a temporary folder, and a watched connection.
class ResourceDbTest : public testing::Test {
protected:
    void SetUp() override;

    std::string Path() const { return folder_.File("Resource.db"); }
    // Test data goes in with plain SQL on the test's connection.
    void Exec(const std::string& sql) { db.execDML(sql); }
    RAW_ROWS Raw(const std::string& sql) const { return RawQuery(Path(), sql); }
    std::vector<std::string> RawValues(const std::string& sql) const { return RawColumn(Path(), sql); }
    // Every row of every table by table name, to show that an operation changed nothing.
    std::map<std::string, RAW_ROWS> AllRows() const;
    // The rows of each table in turn, sorted within a table, and only those meeting the condition when one is given:
    // a resource's state across its main and side tables.
    RAW_ROWS RawTables(std::initializer_list<std::string> tables, const std::string& condition = "") const;
    // An account with the given option values (signal, scene, scheme, managed device) and no password.
    void AddAccount(const std::string& oid, int signalOption, int modeOption = 0, int planOption = 0,
        int mdeviceOption = 0);
    void Grant(const std::string& user, const std::string& resource, const std::string& type);
    void AddSignal(const std::string& oid, const std::string& name, const std::string& group = "KOLM_SIGNAL.ROOT.ID",
        const std::string& output = "VIDEO");

    SqlStatementLog log;
    CppSQLite3DB db;

private:
    TempDir folder_;
};
