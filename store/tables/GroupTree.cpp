/*
 * Walks the group tree kept in KOLM_GROUP, downward to collect subgroups level by level and upward
 * along GROUPID to a group without a parent. Both walks keep a case-insensitive ID_SET of the ids
 * already met, and that set is what makes them end on a tree that loops. CollectSubgroups,
 * ReadLeafAndParent and CheckGroupCycle catch database errors and turn them into their result,
 * while IsRootGroup and GroupIdsByLeaf let them reach the caller.
 */
#include "store/tables/GroupTree.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "platform/Text.h"
#include "store/rows/ParameterChunks.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/TableErrors.h"

#include <optional>
#include <set>

namespace {

using ID_SET = std::set<std::string, LessNoCase>;

// The parent of a group; nothing when the group has no row. Identifiers ignore letter case, as the OID column does.
std::optional<std::string> ReadParentGroup(CppSQLite3DB& db, const std::string& groupId)
{
    // ReadParentGroup catches nothing, so an error here reaches IsRootGroup's caller or
    // CheckGroupCycle's catch.
    CppSQLite3Statement statement = CompileBound(db, "SELECT GROUPID FROM KOLM_GROUP WHERE OID = ?;", groupId);
    CppSQLite3Query query = statement.execQuery();
    if (query.eof())
        return std::nullopt;
    return query.getStringField(0);
}

} // namespace

bool CollectSubgroups(CppSQLite3DB& db, const std::vector<std::string>& ids, std::vector<std::string>& subgroups)
{
    // The given ids seed the set, so they are never appended and a child that points back to one
    // of them is not walked again.
    ID_SET seen(ids.begin(), ids.end());
    std::vector<std::string> level = ids;
    while (!level.empty()) {
        std::vector<std::string> next;
        try {
            // next is shared by every statement the helper runs for this level, so all children of
            // the level are gathered before the walk goes one level down.
            ForEachIdInListStatement(db, "SELECT OID FROM KOLM_GROUP WHERE GROUPID", level,
                [&](CppSQLite3Statement& statement) {
                    for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow()) {
                        if (query.fieldIsNull(0))
                            continue;
                        std::string id = query.getStringField(0);
                        // Example: ids {A} with B under A, C under B and A under C. Level {A} adds
                        // B, level {B} adds C, and level {C} finds A already seen, so next stays
                        // empty and the walk ends with B, C.
                        if (seen.insert(id).second) {
                            subgroups.push_back(id);
                            next.push_back(std::move(id));
                        }
                    }
                });
        } catch (const CppSQLite3Exception& error) {
            ReportDatabaseError(error);
            return false;
        }
        level = std::move(next);
    }
    return true;
}

void ReadLeafAndParent(CppSQLite3DB& db, const std::string& groupId, std::string& leaf, std::string& parent)
{
    const std::string root = GetResourceRootIdName(RT_GROUP);
    leaf.clear();
    // Set before the query because both the early return and the catch leave leaf and parent as
    // they are here.
    parent = root;
    try {
        CppSQLite3Statement statement = CompileBound(db, "SELECT LEAF, GROUPID FROM KOLM_GROUP WHERE OID = ?;", groupId);
        CppSQLite3Query query = statement.execQuery();
        if (query.eof())
            return;
        leaf = query.getStringField(0);
        parent = query.fieldIsNull(1) ? root : query.getStringField(1);
    } catch (const CppSQLite3Exception& error) {
        ReportDatabaseError(error);
    }
}

bool IsRootGroup(CppSQLite3DB& db, const std::string& groupId)
{
    const std::optional<std::string> parent = ReadParentGroup(db, groupId);
    // A missing row (nullopt) is not a root. Only a row whose GROUPID reads as an empty string
    // counts as one.
    return parent && parent->empty();
}

std::map<int, std::vector<std::string>> GroupIdsByLeaf(CppSQLite3DB& db, const std::vector<std::string>& ids)
{
    std::map<int, std::vector<std::string>> byLeaf;
    ForEachIdInListStatement(db, "SELECT OID, LEAF FROM KOLM_GROUP WHERE OID", ids,
        [&](CppSQLite3Statement& statement) {
            for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow()) {
                const int leafType = static_cast<int>(GetResourceTypeByName(query.getStringField(1)));
                if (leafType != RT_NOTSUPPORTED)
                    byLeaf[leafType].push_back(query.getStringField(0));
            }
        });
    return byLeaf;
}

RESULT_STATUS CheckGroupCycle(CppSQLite3DB& db, const std::string& target, const std::string& moved)
{
    // Checked before any read, so a group is refused as its own parent even when it has no row.
    if (EqualsNoCase(target, moved))
        return ResDbStatus(RESDB_GROUP_CYCLE);
    try {
        std::optional<std::string> parent = ReadParentGroup(db, target);
        if (!parent)
            return ResDbStatus(RESDB_NOT_CHANGED);
        // Seeding with target also catches a loop that leads back to target itself. Example:
        // target T under P and P under T gives walked {T}, then P is added, then T's insert fails
        // and the answer is the cycle status.
        ID_SET walked{target};
        while (parent && !parent->empty()) {
            // Example: moving M under T where T lies under P and P under M. The walk reads P,
            // which is not M, and then M, which is, so the move is refused.
            if (EqualsNoCase(*parent, moved) || !walked.insert(*parent).second)
                return ResDbStatus(RESDB_GROUP_CYCLE);
            parent = ReadParentGroup(db, *parent);
        }
    } catch (const CppSQLite3Exception& error) {
        ReportDatabaseError(error);
        return ResDbStatus(RESDB_FAILED);
    }
    return ResDbStatus(RESDB_OK);
}
