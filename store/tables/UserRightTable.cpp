/*
 * Reads and writes an operator's grants, choosing the table by the right's type: groups (RT_GROUP)
 * in CLIENT_OPERABLE_GROUP, wall areas (RT_VWALL) in CLIENT_VWALL_RES, and any other nonzero type
 * in CLIENT_OPERABLE_RES. Reads of identifiers go through ReadGrantedIds into a set, so an
 * identifier found twice is listed once. Grants and withdrawals bind the user id and one
 * identifier per execution through RunPerIdentifier, reusing one compiled statement. GetRights and
 * SetRights run their work inside TryOperation, which turns a thrown database error into the
 * returned status.
 */
#include "store/tables/UserRightTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/TableErrors.h"
#include "store/tables/UserRightsCleanup.h"

#include <memory>
#include <string>

namespace {

// Column 1 of every row of the query on the user and the group: the granted identifier.
void ReadGrantedIds(CppSQLite3DB& db, const std::string& sql, std::string_view userId, std::string_view groupId,
    std::set<std::string>& ids)
{
    // CompileBound binds userId and groupId to the two placeholders in that order.
    CppSQLite3Statement statement = CompileBound(db, sql, userId, groupId);
    // ids is a set, so its order is the set's own and not the query's NAME order.
    for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow())
        ids.insert(query.getStringField(1));
}

template <class Right>
std::shared_ptr<Right> NewRight(int type)
{
    auto right = std::make_shared<Right>();
    right->type = type;
    return right;
}

USER_RIGHT_PTR ReadGroupRights(CppSQLite3DB& db, std::string_view userId, std::string_view groupId)
{
    auto right = NewRight<RESOURCE_RIGHT>(RT_GROUP);
    // The inner join drops grants whose group has no KOLM_GROUP row, and the filter keeps only
    // groups whose own GROUPID is groupId.
    ReadGrantedIds(db,
        "SELECT * FROM CLIENT_OPERABLE_GROUP INNER JOIN KOLM_GROUP ON KOLM_GROUP.OID = CLIENT_OPERABLE_GROUP.GROUPID "
        "WHERE USERID = ? AND KOLM_GROUP.GROUPID = ? ORDER BY NAME COLLATE StrCmpLogical;",
        userId, groupId, right->list);
    return right;
}

USER_RIGHT_PTR ReadWallRights(CppSQLite3DB& db, std::string_view userId)
{
    auto right = NewRight<WALL_RIGHT>(RT_VWALL);
    // Wall areas are not filtered by group: every area of the operator is returned.
    CppSQLite3Statement statement = CompileBound(db, "SELECT * FROM CLIENT_VWALL_RES WHERE USERID = ?;", userId);
    for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow()) {
        // Columns 1 to 5 are the wall id and the four bounds, in the order WALL_AREA is built.
        right->list.push_back(WALL_AREA{query.getStringField(1), query.getIntField(2), query.getIntField(3),
            query.getIntField(4), query.getIntField(5)});
    }
    return right;
}

// The granted resources of the kind in the group, then the groups granted as resources in the same group.
USER_RIGHT_PTR ReadResourceRights(CppSQLite3DB& db, std::string_view userId, int type, std::string_view groupId)
{
    auto right = NewRight<RESOURCE_RIGHT>(type);
    // The kind's table name comes from the type table and is spliced into the SQL, because a table
    // name cannot be a bound parameter.
    const std::string table = ResourceTypeTable().GetName(static_cast<uint32_t>(type));
    ReadGrantedIds(db,
        "SELECT * FROM CLIENT_OPERABLE_RES INNER JOIN " + table + " ON " + table
            + ".OID = CLIENT_OPERABLE_RES.RESOURCEID WHERE USERID = ? AND GROUPID = ? ORDER BY NAME COLLATE "
              "StrCmpLogical;",
        userId, groupId, right->list);
    // Groups granted as resources go into the same set as the resources of the kind, so both share
    // one list.
    ReadGrantedIds(db,
        "SELECT * FROM CLIENT_OPERABLE_RES INNER JOIN  KOLM_GROUP ON KOLM_GROUP.OID = CLIENT_OPERABLE_RES.RESOURCEID "
        "WHERE USERID = ? AND GROUPID = ? ORDER BY NAME COLLATE StrCmpLogical;",
        userId, groupId, right->list);
    return right;
}

// Runs the statement once per identifier of each resource right, with the user id first.
template <class BindMore>
void RunPerIdentifier(CppSQLite3Statement& statement, std::string_view userId, const std::list<USER_RIGHT_PTR>& rights,
    BindMore&& bindMore)
{
    for (const USER_RIGHT_PTR& right : rights) {
        // Rights that are not RESOURCE_RIGHT, such as wall rights, are skipped.
        const auto* resources = dynamic_cast<const RESOURCE_RIGHT*>(right.get());
        if (!resources)
            continue;
        for (const std::string& id : resources->list) {
            BindAll(statement, userId, id);
            // bindMore fills any placeholders after the first two before each execution.
            bindMore(statement, *resources);
            statement.execDML();
        }
    }
}

// Binder for statements whose only placeholders are the user and the identifier.
void NoMoreValues(CppSQLite3Statement&, const RESOURCE_RIGHT&)
{
}

void SetGroupRights(CppSQLite3DB& db, std::string_view userId, const std::list<USER_RIGHT_PTR>& add,
    const std::list<USER_RIGHT_PTR>& withdraw)
{
    CppSQLite3Statement grant =
        db.compileStatement("REPLACE INTO CLIENT_OPERABLE_GROUP \t\t\t\t(USERID, GROUPID) VALUES ( ?, ? );");
    // Grants run before withdrawals, so an identifier in both lists ends up withdrawn.
    RunPerIdentifier(grant, userId, add, NoMoreValues);
    CppSQLite3Statement revoke =
        db.compileStatement("DELETE FROM CLIENT_OPERABLE_GROUP \t\t\t\tWHERE USERID = ? AND GROUPID = ?;");
    RunPerIdentifier(revoke, userId, withdraw, NoMoreValues);
}

// The add list replaces every wall area of the operator; areas with an unset bound (-1) are not kept.
void SetWallRights(CppSQLite3DB& db, std::string_view userId, const std::list<USER_RIGHT_PTR>& add)
{
    // An empty add list leaves the areas as they were; the withdraw list is never read for walls.
    if (add.empty())
        return;
    // Every stored area is deleted first, so the add list replaces them all.
    DeleteUserWallRights(db, userId);
    CppSQLite3Statement grant = db.compileStatement("REPLACE INTO CLIENT_VWALL_RES \t\t\t\t(USERID, WALLID, "
                                                    "START_COLUMN, START_ROW, END_COLUMN, END_ROW) VALUES ( ?, ?, ?, ?, ?, ? );");
    for (const USER_RIGHT_PTR& right : add) {
        const auto* walls = dynamic_cast<const WALL_RIGHT*>(right.get());
        if (!walls)
            continue;
        for (const WALL_AREA& area : walls->list) {
            // An area such as (wall, -1, 0, 3, 2) is dropped, while (wall, 0, 0, 3, 2) is written.
            if (area.startcol == -1 || area.startrow == -1 || area.endcol == -1 || area.endrow == -1)
                continue;
            BindAll(grant, userId, area.wallid, area.startcol, area.startrow, area.endcol, area.endrow);
            grant.execDML();
        }
    }
}

void SetResourceRights(CppSQLite3DB& db, std::string_view userId, const std::list<USER_RIGHT_PTR>& add,
    const std::list<USER_RIGHT_PTR>& withdraw)
{
    CppSQLite3Statement grant = db.compileStatement(
        "REPLACE INTO CLIENT_OPERABLE_RES \t\t\t\t(USERID, RESOURCEID, RESOURCETYPE) VALUES ( ?, ?, ?);");
    RunPerIdentifier(grant, userId, add, [](CppSQLite3Statement& statement, const RESOURCE_RIGHT& right) {
        // RESOURCETYPE holds the type's table name, the same text ClearUserKindRights deletes by.
        statement.bind(3, ResourceTypeTable().GetName(static_cast<uint32_t>(right.type)));
    });
    CppSQLite3Statement revoke =
        db.compileStatement("DELETE FROM CLIENT_OPERABLE_RES \t\t\t\tWHERE USERID = ? AND RESOURCEID = ?;");
    RunPerIdentifier(revoke, userId, withdraw, NoMoreValues);
}

} // namespace

RESULT_STATUS CUserRightTable::GetRights(CppSQLite3DB& db, std::string_view userId, int type, std::string_view groupId,
    USER_RIGHT_PTR& right)
{
    // Type 0 answers success and leaves right untouched.
    if (type == 0)
        return ResDbStatus(RESDB_OK);
    return TryOperation([&] {
        if (type == RT_GROUP)
            right = ReadGroupRights(db, userId, groupId);
        else if (type == RT_VWALL)
            right = ReadWallRights(db, userId);
        else
            right = ReadResourceRights(db, userId, type, groupId);
    });
}

RESULT_STATUS CUserRightTable::SetRights(CppSQLite3DB& db, std::string_view userId, const std::list<USER_RIGHT_PTR>& add,
    const std::list<USER_RIGHT_PTR>& withdraw)
{
    if (add.empty() && withdraw.empty())
        return ResDbStatus(RESDB_OK);
    // The kind comes from the first add right, or the first withdraw right when add is empty;
    // other rights in the lists follow the same path, and kind 0 writes nothing.
    const int kind = (add.empty() ? withdraw : add).front()->type;
    return TryOperation([&] {
        if (kind == RT_GROUP)
            SetGroupRights(db, userId, add, withdraw);
        else if (kind == RT_VWALL)
            SetWallRights(db, userId, add);
        else if (kind != 0)
            SetResourceRights(db, userId, add, withdraw);
    });
}
