#pragma once

#include "model/records/ResourceRecords.h"
#include "store/tables/ZOLTResourceTable.h"

// External resource servers (type 0x9001, KOLM_THIRDRESOURCESERVER): a name, a model and a parameter map.
// Brief lists use the base's two-column prefix, so their records carry identifiers and names only. Every
// operator sees every server.
class C3RdResourceServerTable : public CZOLTResourceTable {
public:
    C3RdResourceServerTable();

    // Rewrites name, model and parameters; the group stays. An identifier without a row changes nothing and
    // still answers 0.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    // Stores the group id as given, the empty text included.
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;
};
