#pragma once

// Reads a database with SQLite alone, so that checks of a store do not go through the wrapper it writes with;
// writes the same way where a test changes the file behind the store.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

using RAW_ROWS = std::vector<std::vector<std::string>>;

// Every row of the statements run on the file opened with the flags, NULL as "<null>".
inline RAW_ROWS RawRun(const std::string& path, const std::string& sql, int openFlags)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, openFlags, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    RAW_ROWS rows;
    char* error = nullptr;
    const int result = sqlite3_exec(
        db, sql.c_str(),
        [](void* context, int columns, char** values, char**) {
            auto& into = *static_cast<RAW_ROWS*>(context);
            into.emplace_back();
            for (int i = 0; i < columns; ++i)
                into.back().push_back(values[i] ? values[i] : "<null>");
            return 0;
        },
        &rows, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (result != SQLITE_OK)
        throw std::runtime_error(message);
    return rows;
}

// Every row of the query, NULL as "<null>".
inline RAW_ROWS RawQuery(const std::string& path, const std::string& sql)
{
    return RawRun(path, sql, SQLITE_OPEN_READONLY);
}

// Changes a database behind the back of the program's store.
inline void RawExec(const std::string& path, const std::string& sql)
{
    RawRun(path, sql, SQLITE_OPEN_READWRITE);
}

inline std::vector<std::string> RawColumn(const std::string& path, const std::string& sql)
{
    std::vector<std::string> values;
    for (const auto& row : RawQuery(path, sql))
        values.push_back(row.at(0));
    return values;
}
