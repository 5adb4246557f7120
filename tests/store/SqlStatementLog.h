#pragma once

// Watches the connections opened while it lives, with SQLite's own hooks: records the text of every statement
// they run and holds them to the classic limit of 999 host parameters, so that a statement over it fails. The
// resource database's kept connections are closed when it starts and ends, so that its operations open watched
// ones and no watched one outlives it.
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

class SqlStatementLog {
public:
    SqlStatementLog();
    ~SqlStatementLog();
    SqlStatementLog(const SqlStatementLog&) = delete;
    SqlStatementLog& operator=(const SqlStatementLog&) = delete;

    void Clear() { statements_.clear(); }
    // The statements run since the last Clear whose text contains the part.
    std::vector<std::string> Containing(std::string_view part) const;
    const std::vector<std::string>& Statements() const { return statements_; }

private:
    static int Attach(sqlite3* db, const char** error, const sqlite3_api_routines* api);
    static int Trace(unsigned event, void* context, void* statement, void* text);

    std::vector<std::string> statements_;
};

// How many "?" a statement text holds.
size_t ParameterCount(std::string_view sql);
