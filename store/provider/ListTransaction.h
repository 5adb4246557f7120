#pragma once

#include "store/provider/ResDbFunctions.h"
#include "store/rows/ResDbStatus.h"

// The connection whose transaction covers a whole change list (entry 7), committed and closed once (entry 8,
// at the latest when it goes). Without entry 7 the provider's calls open connections of their own.
class CListTransaction {
public:
    explicit CListTransaction(const RESDB_FUNCTIONS& functions)
        : functions_(functions), db_(functions.OpenConnection ? functions.OpenConnection() : nullptr)
    {
    }
    ~CListTransaction() { Commit(); }
    CListTransaction(const CListTransaction&) = delete;
    CListTransaction& operator=(const CListTransaction&) = delete;

    CppSQLite3DB* Get() const { return db_; }

    // True when the list's changes held: committed, or nothing to commit.
    bool Commit()
    {
        if (closed_)
            return held_;
        closed_ = true;
        held_ = !functions_.CloseConnection || functions_.CloseConnection(db_);
        return held_;
    }

    // The same; a failed commit undid the whole list, so every item status that had succeeded fails too.
    template <class Items, class StatusOf>
    bool Commit(Items& items, StatusOf&& statusOf)
    {
        if (Commit())
            return true;
        for (auto& item : items) {
            RESULT_STATUS& status = statusOf(item);
            if (status.Succeeded())
                status = ResDbStatus(RESDB_FAILED);
        }
        return false;
    }

private:
    const RESDB_FUNCTIONS& functions_;
    CppSQLite3DB* db_;
    bool closed_ = false;
    bool held_ = false;
};
