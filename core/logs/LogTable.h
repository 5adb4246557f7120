#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A written column of a log table: its name and SQL type.
struct LOG_COLUMN {
    const char* name;
    const char* type;
};

// The statements of one log table, built from its written columns in order. The last column, RecIndex, is
// SQLite's row key and is never written.
class CLogTable {
public:
    CLogTable(std::string name, std::initializer_list<LOG_COLUMN> columns);

    const std::string& Name() const { return name_; }
    // "create table <name>(<column> <type>, ..., RecIndex INTEGER PRIMARY KEY)"
    const std::string& CreateSql() const { return createSql_; }
    // "insert into <name>(<column>, ...) values(?, ...)": every value is bound.
    const std::string& InsertSql() const { return insertSql_; }
    // "SELECT COUNT(*) FROM <name>;"
    const std::string& CountSql() const { return countSql_; }

private:
    std::string name_;
    std::string createSql_;
    std::string insertSql_;
    std::string countSql_;
};

// The time of a log row: the local time text converted to UTC, "YYYY-MM-DD hh:mm:ss"; a text that is not a
// date gives "1900-01-00 00:00:00".
std::string LogTimeText(std::string_view localTimeText);
