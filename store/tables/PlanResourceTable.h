#pragma once

#include "model/records/PlanRecords.h"
#include "store/tables/ZOLTResourceTable.h"

// Schemes (type 5, KOLM_SCHEME): timed sequences of steps, kept in SCHEME_EVENT. A scheme and its steps change
// together or not at all. Operators other than the administrator are granted the schemes they create and lose
// their right on the schemes they delete.
class CPlanResourceTable : public CZOLTResourceTable {
public:
    CPlanResourceTable();

    // The scheme row first; its steps are rewritten only when that went through.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;
    std::string SelectPrefix() const override;

private:
    // The brief columns after the identifier and name.
    static void ReadPlanColumns(CppSQLite3Query& row, BASE_PLAN_RESOURCE& record);
};
