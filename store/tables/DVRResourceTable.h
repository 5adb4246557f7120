/*
 * Declares a device table for DVRs that overrides every list, look-up, change, search and scan of
 * the device base with an empty implementation.
 */
#pragma once

#include "store/tables/ZOLTDeviceResourceTable.h"

// DVRs (type 0x100A) have no table in the file: nothing is stored, listed or found. Lists and look-ups answer
// a status of 0 without module tag, changes leave the caller's status as it was, a scan finds nothing.
class CDVRResourceTable : public CZOLTDeviceResourceTable {
public:
    CDVRResourceTable();

    RESULT_STATUS ListByGroup(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, bool detail,
        ZOLT_RESOURCE_LIST& out) override;
    RESULT_STATUS ListPage(CppSQLite3DB& db, std::string_view userId, std::string_view anchor, bool before, int limit,
        bool detail, ZOLT_RESOURCE_LIST& out) override;
    // outputFlags is ignored.
    RESULT_STATUS ListFiltered(CppSQLite3DB& db, uint32_t outputFlags, ZOLT_RESOURCE_LIST& out) override;
    RESULT_STATUS ListAll(CppSQLite3DB& db, std::string_view userId, bool detail, ZOLT_RESOURCE_LIST& out) override;
    RESULT_STATUS FindByNames(CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& requests,
        ZOLT_RESOURCE_LIST& out) override;
    RESULT_STATUS FindByOids(CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& requests,
        ZOLT_RESOURCE_LIST& out) override;
    // Answers 0 whatever group identifier is given.
    int GetLeaf(CppSQLite3DB& db, std::string_view groupId) override;

    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    // Writes nothing and leaves the status as the caller set it.
    void Replace(CppSQLite3DB& db, std::string_view groupId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status) override;
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;
    // formerGroup is not filled in, so it keeps whatever the caller put there.
    void MoveToGroup(CppSQLite3DB& db, std::string_view newGroupId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& formerGroup) override;
    RESULT_STATUS Search(CppSQLite3DB& db, std::string_view userId, int matchMode, bool detail,
        const std::vector<std::string>& words, ZOLT_RESOURCE_LIST& out) override;
    // Answers false without calling the predicate; record keeps its value.
    bool ForEach(CppSQLite3DB& db, const ZOLT_RESOURCE_PREDICATE& predicate, ZOLT_RESOURCE_PTR& record) override;
};
