#pragma once

#include "model/records/ResourceRecords.h"
#include "store/tables/ZOLTResourceTable.h"

#include <optional>

// Groups (type 1, KOLM_GROUP): one tree per resource kind; each group names its parent in GROUPID and the
// kind of its members in LEAF (the members' table name). A group can never be moved into its own subtree;
// deleting a group deletes its whole subtree with every member. Operators other than the administrator are
// granted the groups they create and lose their rights on the groups they delete.
class CGroupResourceTable : public CZOLTResourceTable {
public:
    CGroupResourceTable();

    // Renames the group; its parent and member kind stay.
    void Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& currentGroup) override;
    // A plain record of type 1 takes the member kind of its parent; without one nothing is written (0x1001).
    // An operator's grants on the new group go with it: when they fail, the group is not created either.
    void Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId, const ZOLT_RESOURCE& resource,
        RESULT_STATUS& status) override;
    void Replace(CppSQLite3DB& db, std::string_view groupId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status) override;
    // Deletes the group, every group below it and all their members (appended to furtherDeleted), all or nothing;
    // group receives the deleted group's parent. A root group or an empty identifier is refused (0x1001).
    void Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted) override;
    // 0x1007 when the new parent is the group itself or lies below it.
    void MoveToGroup(CppSQLite3DB& db, std::string_view newGroupId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
        std::string& formerGroup) override;

    ZOLT_RESOURCE_PTR ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row) override;
    ZOLT_RESOURCE_PTR ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row) override;
    std::string SelectPrefix() const override;

private:
    // Writes the group row with the statement verb ("INSERT" or "REPLACE"): a GROUP_RESOURCE as given, a plain
    // record with its parent's member kind. Answers the group written, nothing when it was not.
    std::optional<GROUP_RESOURCE> WriteGroupRow(CppSQLite3DB& db, std::string_view verb, std::string_view parentId,
        const ZOLT_RESOURCE& resource, RESULT_STATUS& status);
};
