#pragma once

#include "core/logs/LogTable.h"
#include "core/logs/SQLiteManager.h"

#include <utility>

// A log store with one table, created when its file lacks it.
class CLogTableStore : public CSQLiteManager {
public:
    explicit CLogTableStore(CLogTable table) : table_(std::move(table)) {}

    // Runs the table's create statement; true when it succeeded.
    bool CreateTable() { return Execute(table_.CreateSql()) == 0; }

protected:
    void PrepareFile(CppSQLite3DB& db) override;

    // Writes one row, the values in the table's column order; answers SQLite's result code.
    template <class... Values>
    int InsertRow(const Values&... values)
    {
        return Execute(table_.InsertSql(), values...);
    }

    const CLogTable& Table() const { return table_; }

private:
    CLogTable table_;
};
