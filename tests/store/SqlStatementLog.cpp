/*
 * Records the SQL text of each statement run on connections opened while a log lives. It does this
 * through a SQLite auto extension that every new connection passes through. The constructor sets
 * the one shared active-log pointer and registers Attach. Attach caps host parameters at 999 and
 * installs Trace with that log as context, and Trace appends each statement's text. A second live
 * log would take the shared pointer over.
 */
#include "SqlStatementLog.h"

#include "store/database/ZOLTDB.h"

#include <algorithm>

namespace {

SqlStatementLog* activeLog = nullptr;

using AutoExtension = void (*)(void);

} // namespace

SqlStatementLog::SqlStatementLog()
{
    // Connections kept from earlier operations were opened unwatched.
    CZOLTDB::GetInstance().CloseIdleConnections();
    activeLog = this;
    sqlite3_auto_extension(reinterpret_cast<AutoExtension>(&SqlStatementLog::Attach));
}

SqlStatementLog::~SqlStatementLog()
{
    sqlite3_cancel_auto_extension(reinterpret_cast<AutoExtension>(&SqlStatementLog::Attach));
    activeLog = nullptr;
    // The watched connections that are kept would report to this log after it is gone.
    CZOLTDB::GetInstance().CloseIdleConnections();
}

int SqlStatementLog::Attach(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, 999);
    // activeLog is read here, at open time, so a connection reports to the log that was active
    // when it opened, and to nothing if none was.
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &SqlStatementLog::Trace, activeLog);
    return SQLITE_OK;
}

int SqlStatementLog::Trace(unsigned, void* context, void* statement, void*)
{
    if (auto* log = static_cast<SqlStatementLog*>(context))
        log->statements_.emplace_back(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    return 0;
}

std::vector<std::string> SqlStatementLog::Containing(std::string_view part) const
{
    std::vector<std::string> found;
    std::copy_if(statements_.begin(), statements_.end(), std::back_inserter(found),
        [part](const std::string& sql) { return sql.find(part) != std::string::npos; });
    return found;
}

size_t ParameterCount(std::string_view sql)
{
    return static_cast<size_t>(std::count(sql.begin(), sql.end(), '?'));
}
