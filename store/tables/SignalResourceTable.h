#pragma once

#include "model/records/ResourceRecords.h"
#include "store/tables/ZOLTResourceTable.h"

// Signals (type 3, KOLM_SIGNAL): input sources. Lists, look-ups, moves and the output filter are the base's;
// a signal has no side rows and its rights are kept elsewhere.
class CSignalResourceTable : public CZOLTResourceTable {
public:
    CSignalResourceTable();

    // Rewrites every column but the group.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    // A signal has nothing beside its row: a group deletion takes its signals with one statement.
    RESULT_STATUS DeleteBesideRows(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE_LIST& members,
        ZOLT_RESOURCE_LIST& furtherDeleted) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;
    std::string SelectPrefix() const override;

private:
    // The brief columns after the identifier and name.
    static void ReadSignalColumns(CppSQLite3Query& row, BASE_SIGNAL_RESOURCE& record);
};
