/*
 * Finds and removes the members of a set of groups for one member type. The member table's name
 * comes from the resource-type table. Deletion runs in a fixed order: list the members, let their
 * table delete the side rows, sweep the member rows of the groups, then withdraw rights. The
 * results are merged into the caller's list without duplicates.
 */
#include "store/tables/GroupMembers.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "store/rows/ParameterChunks.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/TableErrors.h"
#include "store/tables/CreatorRights.h"
#include "store/tables/ResourceTableFactory.h"

#include <set>
#include <utility>

namespace {

// Table names come from the resource-type table only, never from a stored text.
std::string MemberTable(int leafType)
{
    return ResourceTypeTable().GetName(static_cast<uint32_t>(leafType));
}

} // namespace

void ListGroupMembers(CppSQLite3DB& db, int leafType, const std::vector<std::string>& groupIds, ZOLT_RESOURCE_LIST& members)
{
    // Members of all the listed groups are appended, in the order the statements return them.
    ForEachIdInListStatement(db, "SELECT OID, NAME FROM " + MemberTable(leafType) + " WHERE GROUPID", groupIds,
        [&](CppSQLite3Statement& statement) {
            for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow()) {
                std::string oid = query.getStringField(0);
                // Rows with an empty OID are skipped.
                if (!oid.empty())
                    members.push_back(
                        std::make_shared<ZOLT_RESOURCE>(std::move(oid), leafType, query.getStringField(1)));
            }
        });
}

RESULT_STATUS DeleteGroupMembers(CppSQLite3DB& db, std::string_view userId, int leafType,
    const std::vector<std::string>& groupIds, ZOLT_RESOURCE_LIST& members)
{
    // An unsupported leaf type has no table, so there is nothing to delete.
    if (leafType == RT_NOTSUPPORTED)
        return ResDbStatus(RESDB_OK);
    ZOLT_RESOURCE_LIST listed;
    try {
        ListGroupMembers(db, leafType, groupIds, listed);
    } catch (const std::exception& error) {
        ReportDatabaseError(error);
        // A listing failure is reported and treated as a group with no members; deletion carries
        // on and answers OK.
        return ResDbStatus(RESDB_OK);
    }
    ZOLT_RESOURCE_LIST further;
    // Side rows go first, while the member rows they refer to still exist; further receives any
    // records the table deleted along with them.
    const RESULT_STATUS deleted = CreateResourceTable(leafType)->DeleteBesideRows(db, userId, listed, further);
    if (deleted.Failed())
        return deleted;
    const RESULT_STATUS swept = TryOperation([&] {
        // One sweep over the group identifiers removes the member rows, including any the listing
        // skipped for an empty OID.
        ForEachIdInListStatement(db, "DELETE FROM " + MemberTable(leafType) + " WHERE GROUPID", groupIds,
            [](CppSQLite3Statement& statement) { statement.execDML(); });
    });
    if (swept.Failed())
        return swept;
    // Rights of both the group type and the member type are withdrawn on the member identifiers.
    WithdrawDeleterRights(db, userId, {RT_GROUP, leafType}, listed);
    // A member whose table handed back its stored record (a processor) is listed once, by that record.
    std::set<std::string> handedBack;
    for (const ZOLT_RESOURCE_PTR& resource : further)
        handedBack.insert(resource->oid);
    // For example, listed {a, b} and further {b'} whose identifier is b give members a, then b'.
    listed.remove_if([&](const ZOLT_RESOURCE_PTR& member) { return handedBack.count(member->oid) > 0; });
    members.splice(members.end(), listed);
    members.splice(members.end(), further);
    return ResDbStatus(RESDB_OK);
}
