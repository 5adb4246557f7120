#pragma once

#include <cstddef>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3_stmt;

// The compiled statements of one connection that nobody uses at the moment, kept by their text so that the next
// compile of the same text skips SQLite's compiler. A statement is reset and loses its bindings when it comes
// back, so that whoever takes it next runs it as a new one.
class CStatementCache {
public:
    static constexpr size_t kCapacity = 64;

    CStatementCache() = default;
    ~CStatementCache();
    CStatementCache(const CStatementCache&) = delete;
    CStatementCache& operator=(const CStatementCache&) = delete;

    // An idle statement of this text, which the caller then owns; null when there is none.
    sqlite3_stmt* Take(std::string_view sql);
    // Keeps the statement for the next Take of its text; beyond the capacity the longest unused one is
    // finalized, and after Close the statement itself is.
    void Give(sqlite3_stmt* statement);
    // Finalizes every kept statement; the connection is about to close.
    void Close();

private:
    std::mutex mutex_;
    // Each statement under its own text, which SQLite keeps as long as the statement; most recently given last.
    std::vector<std::pair<std::string_view, sqlite3_stmt*>> idle_;
    bool open_ = true;
};
