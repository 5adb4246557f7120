#pragma once

// Reads a database with SQLite alone, so that checks of a store do not go through the wrapper it writes with.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

using RAW_ROWS = std::vector<std::vector<std::string>>;

// Every row of the query, NULL as "<null>".
inline RAW_ROWS RawQuery(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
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

inline std::vector<std::string> RawColumn(const std::string& path, const std::string& sql)
{
    std::vector<std::string> values;
    for (const auto& row : RawQuery(path, sql))
        values.push_back(row.at(0));
    return values;
}
