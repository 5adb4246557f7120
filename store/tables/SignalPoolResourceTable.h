#pragma once

#include "model/records/ResourceRecords.h"
#include "store/tables/ZOLTResourceTable.h"

// Signal pools (type 6, KOLM_SIGNALPOOL): a named list of signals, kept in SIGNALCIRCLELIST (a signal stands
// at most once in a pool), with a switching interval. A pool and its list change together or not at all.
// Brief reads, lists, look-ups and moves are the base's; a pool has no rights of its own.
class CSignalPoolResourceTable : public CZOLTResourceTable {
public:
    CSignalPoolResourceTable();

    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;

    // The pool with its interval and its signals (in the order the database returns them).
    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
};
