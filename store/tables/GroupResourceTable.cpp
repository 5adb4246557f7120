/*
 * Stores groups in KOLM_GROUP, each with the resource type it holds (LEAF, as a type name) and its
 * parent (GROUPID). Insert writes the row and the creator's rights inside a savepoint. Update only
 * renames; MoveToGroup checks for cycles before the base move. Delete collects the whole subtree,
 * deletes members kind by kind through GroupMembers, then the group rows and the rights, inside a
 * savepoint. Members are handed to the caller only when all of that succeeds.
 */
#include "store/tables/GroupResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/rows/ParameterChunks.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/ResourceSavepoint.h"
#include "store/rows/TableErrors.h"
#include "store/tables/CreatorRights.h"
#include "store/tables/GroupMembers.h"
#include "store/tables/GroupTree.h"

CGroupResourceTable::CGroupResourceTable() : CZOLTResourceTable(RT_GROUP)
{
}

std::string CGroupResourceTable::SelectPrefix() const
{
    // ReadBrief reads column 2 of this selection as the LEAF type name.
    return "SELECT * FROM KOLM_GROUP";
}

ZOLT_RESOURCE_PTR CGroupResourceTable::ReadBrief(CppSQLite3DB&, CppSQLite3Query& row)
{
    auto record = NewRecord<GROUP_RESOURCE>(row);
    // LEAF is stored as a type name and turned back into a number here.
    record->leaf = static_cast<int>(GetResourceTypeByName(row.getStringField(2)));
    return record;
}

ZOLT_RESOURCE_PTR CGroupResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    // A group has nothing beyond its brief fields.
    return ReadBrief(db, row);
}

std::optional<GROUP_RESOURCE> CGroupResourceTable::WriteGroupRow(CppSQLite3DB& db, std::string_view verb,
    std::string_view parentId, const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    // Every std::nullopt return before the statement runs leaves this status.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    GROUP_RESOURCE group;
    // A full GROUP_RESOURCE keeps its own leaf. A plain record of the group type takes its
    // parent's leaf through GetLeaf, so the new subgroup holds the same kind as its parent; a
    // parent without a supported kind stops the write.
    if (const auto* given = dynamic_cast<const GROUP_RESOURCE*>(&resource)) {
        group = *given;
    } else {
        if (resource.type != RT_GROUP)
            return std::nullopt;
        group.oid = resource.oid;
        group.type = RT_GROUP;
        group.name = resource.name;
        group.leaf = GetLeaf(db, parentId);
        if (group.leaf == RT_NOTSUPPORTED)
            return std::nullopt;
    }
    // verb is "INSERT" or "REPLACE"; GuardChange sets the status from how the statement went.
    GuardChange(status, [&] {
        ExecuteBound(db, std::string(verb) + " INTO KOLM_GROUP (OID, NAME, LEAF, GROUPID) VALUES (?, ?, ?, ?);",
            group.oid, group.name, ResourceTypeTable().GetName(static_cast<uint32_t>(group.leaf)), parentId);
    });
    if (status.Failed())
        return std::nullopt;
    return group;
}

void CGroupResourceTable::Insert(CppSQLite3DB& db, std::string_view userId, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    try {
        // The group and its creator's grants go in together or not at all.
        CResourceSavepoint savepoint(db);
        const std::optional<GROUP_RESOURCE> group = WriteGroupRow(db, "INSERT", groupId, resource, status);
        if (!group)
            return;
        // The grants mirror what Delete withdraws: a group right and a right of the leaf type,
        // both on the group's own identifier.
        for (const int type : {RT_GROUP, group->leaf}) {
            const RESULT_STATUS granted = GrantCreatorRight(db, userId, type, {group->oid});
            if (granted.Failed()) {
                status = granted;
                return;
            }
        }
        savepoint.Release();
    } catch (const std::exception& error) {
        // A thrown database error becomes the answered status.
        status = OperationFailure(error);
    }
}

void CGroupResourceTable::Replace(CppSQLite3DB& db, std::string_view groupId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status)
{
    // Replace writes the row without a savepoint and grants no rights.
    WriteGroupRow(db, "REPLACE", groupId, resource, status);
}

void CGroupResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    // Any type but a group is refused with this status.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    if (resource.type != RT_GROUP)
        return;
    ReadCurrentGroup(db, resource.oid, currentGroup);
    // Only NAME changes; LEAF and GROUPID stay as stored.
    GuardChange(status, [&] {
        ExecuteBound(db, "UPDATE KOLM_GROUP SET NAME = ? WHERE OID = ?;", resource.name, resource.oid);
    });
}

void CGroupResourceTable::MoveToGroup(CppSQLite3DB& db, std::string_view newGroupId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& formerGroup)
{
    // The base move runs only when CheckGroupCycle succeeds; otherwise its status is answered and
    // formerGroup is not filled.
    status = CheckGroupCycle(db, std::string(newGroupId), resource.oid);
    if (status.Succeeded())
        CZOLTResourceTable::MoveToGroup(db, newGroupId, resource, status, formerGroup);
}

void CGroupResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    // Starting from failure, every early return below answers a failure, except the refusal that
    // sets its own status.
    status = ResDbStatus(RESDB_FAILED);
    std::string leaf;
    // Leaf and parent are read before any check, so group is filled even when the deletion is
    // refused.
    ReadLeafAndParent(db, resource.oid, leaf, group);
    ZOLT_RESOURCE_LIST members;
    try {
        // An empty identifier would collect every root group, and a root holds a whole kind: neither goes.
        if (resource.oid.empty() || IsRootGroup(db, resource.oid)) {
            status = ResDbStatus(RESDB_NOT_CHANGED);
            return;
        }
        CResourceSavepoint savepoint(db);
        std::vector<std::string> subgroups;
        if (!CollectSubgroups(db, {resource.oid}, subgroups))
            return;
        // Subgroups may hold another kind than the group itself: each kind's members go through their own table.
        std::map<int, std::vector<std::string>> byLeaf = GroupIdsByLeaf(db, subgroups);
        // For example, a camera group with one subgroup holding cubes gives {cube type:
        // [subgroup], camera type: [group]}; a group whose own leaf is unsupported adds nothing.
        const int ownLeaf = static_cast<int>(GetResourceTypeByName(leaf));
        if (ownLeaf != RT_NOTSUPPORTED)
            byLeaf[ownLeaf].push_back(resource.oid);
        // Any kind that fails stops the loop; nothing is released, and the members gathered so far
        // are not handed out.
        for (const auto& [leafType, groupIds] : byLeaf) {
            if (DeleteGroupMembers(db, userId, leafType, groupIds, members).Failed())
                return;
        }
        std::vector<std::string> subtree = subgroups;
        subtree.push_back(resource.oid);
        // Group rows go only after all their members are gone, the group itself together with its
        // subgroups.
        ForEachIdInListStatement(db, "DELETE FROM KOLM_GROUP WHERE OID", subtree,
            [](CppSQLite3Statement& statement) { statement.execDML(); });
        // Withdraws the group right on every group of the subtree, then the leaf-type right on the
        // groups of each kind, matching the two grants Insert makes on a group.
        WithdrawDeleterRight(db, userId, RT_GROUP, {subtree.begin(), subtree.end()});
        for (const auto& [leafType, groupIds] : byLeaf)
            WithdrawDeleterRight(db, userId, leafType, {groupIds.begin(), groupIds.end()});
        savepoint.Release();
    } catch (const std::exception& error) {
        ReportDatabaseError(error);
        return;
    }
    // Reached only after the savepoint is released, so a failed deletion leaves the caller's list
    // untouched.
    if (furtherDeleted)
        furtherDeleted->splice(furtherDeleted->end(), members);
    status = ResDbStatus(RESDB_OK);
}
