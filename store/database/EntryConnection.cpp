/*
 * Uses the caller's connection when one is given, otherwise opens its own from CZOLTDB, and closes
 * only the one it opened.
 */
#include "store/database/EntryConnection.h"

CEntryConnection::CEntryConnection(CppSQLite3DB* given) : db_(given)
{
    if (!db_) {
        // OpenConnection may return null, which leaves Get null.
        own_ = CZOLTDB::GetInstance().OpenConnection();
        db_ = own_.get();
    }
}

CEntryConnection::~CEntryConnection()
{
    if (own_)
        CloseConnection(std::move(own_));
}
