#pragma once

#include "platform/CppSQLite3.h"
#include "store/database/ZOLTDB.h"
#include "store/rows/ResDbStatus.h"

#include <memory>

// The connection a provider entry works on: the caller's, or one of its own (without a transaction), which
// is closed when the entry is done.
class CEntryConnection {
public:
    explicit CEntryConnection(CppSQLite3DB* given);
    ~CEntryConnection();
    CEntryConnection(const CEntryConnection&) = delete;
    CEntryConnection& operator=(const CEntryConnection&) = delete;

    // Null when the caller passed none and none could be opened.
    CppSQLite3DB* Get() const { return db_; }

private:
    std::unique_ptr<CppSQLite3DB> own_;
    CppSQLite3DB* db_;
};

// A read of the type's table object on the entry's connection. A type whose table is not in the file, or no
// connection, answers 0x40001:0x1000 without SQL.
template <class Read>
RESULT_STATUS ReadTable(CppSQLite3DB* given, int type, Read&& read)
{
    if (!CZOLTDB::HasStoredTable(type))
        return ResDbStatus(RESDB_NOT_SUPPORTED);
    CEntryConnection connection(given);
    if (!connection.Get())
        return ResDbStatus(RESDB_NOT_SUPPORTED);
    return read(*connection.Get(), CZOLTDB::GetInstance().GetTable(type));
}

// A change of the resource through its type's table object on the entry's connection. No resource reports
// 0x40001:0x1001, a type whose table is not in the file 0x40001:0x1000, no connection 0x40001:0x1006.
template <class Change>
void ChangeTable(CppSQLite3DB* given, const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status, Change&& change)
{
    if (!resource) {
        status = ResDbStatus(RESDB_NOT_CHANGED);
        return;
    }
    if (!CZOLTDB::HasStoredTable(resource->type)) {
        status = ResDbStatus(RESDB_NOT_SUPPORTED);
        return;
    }
    CEntryConnection connection(given);
    if (!connection.Get()) {
        status = ResDbStatus(RESDB_NO_CONNECTION);
        return;
    }
    change(*connection.Get(), CZOLTDB::GetInstance().GetTable(resource->type));
}
