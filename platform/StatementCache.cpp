/*
 * Keeps idle SQLite statements in a vector ordered by when they were given back. Take hands one
 * out, Give resets and stores one, and Close finalizes them all so that later gives finalize too.
 */
#include "platform/StatementCache.h"

#include <sqlite3.h>

#include <algorithm>

CStatementCache::~CStatementCache()
{
    Close();
}

sqlite3_stmt* CStatementCache::Take(std::string_view sql)
{
    const std::lock_guard lock(mutex_);
    // The search runs from the back, so of two idle statements with the same text the most
    // recently given one is taken.
    const auto found = std::find_if(idle_.rbegin(), idle_.rend(), [sql](const auto& entry) { return entry.first == sql; });
    if (found == idle_.rend())
        return nullptr;
    sqlite3_stmt* statement = found->second;
    idle_.erase(std::next(found).base());
    return statement;
}

void CStatementCache::Give(sqlite3_stmt* statement)
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    const std::lock_guard lock(mutex_);
    if (!open_) {
        sqlite3_finalize(statement);
        return;
    }
    idle_.emplace_back(sqlite3_sql(statement), statement);
    // The front entry is the one given back longest ago.
    if (idle_.size() > kCapacity) {
        sqlite3_finalize(idle_.front().second);
        idle_.erase(idle_.begin());
    }
}

void CStatementCache::Close()
{
    const std::lock_guard lock(mutex_);
    for (const auto& entry : idle_)
        sqlite3_finalize(entry.second);
    idle_.clear();
    open_ = false;
}
