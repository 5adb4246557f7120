/*
 * Deletes an operator's rights rows with single DELETE statements bound to the user id, with no
 * catching, so any database error reaches the caller. ClearUserKindRights removes one kind: its
 * granted resources, for walls also the wall areas, and for scenes and schemes also the granted
 * groups of that kind.
 */
#include "store/tables/UserRightsCleanup.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"

#include <string>
#include <vector>

void ClearUserKindRights(CppSQLite3DB& db, std::string_view userId, int type)
{
    const std::string typeName = ResourceTypeTable().GetName(static_cast<uint32_t>(type));
    // Rows are matched by the kind's table name, the text SetResourceRights stores in
    // RESOURCETYPE.
    ExecuteBound(db, "DELETE FROM CLIENT_OPERABLE_RES WHERE USERID = ? AND RESOURCETYPE = ?;", userId, typeName);
    if (type == RT_VWALL)
        DeleteUserWallRights(db, userId);
    // Only scenes and schemes also lose their granted groups.
    if (type != RT_SCENE && type != RT_SCHEME)
        return;
    // The group ids are gathered and the query is closed at the end of the block before any row is
    // deleted.
    std::vector<std::string> groups;
    {
        // A group counts as of this kind when its KOLM_GROUP.LEAF equals the kind's table name.
        CppSQLite3Statement select = CompileBound(db,
            "SELECT CLIENT_OPERABLE_GROUP.GROUPID FROM CLIENT_OPERABLE_GROUP INNER JOIN KOLM_GROUP "
            "\t\t\t\tON CLIENT_OPERABLE_GROUP.GROUPID = KOLM_GROUP.OID "
            "\t\t\t\tWHERE CLIENT_OPERABLE_GROUP.USERID = ? AND KOLM_GROUP.LEAF = ?;",
            userId, typeName);
        for (CppSQLite3Query query = select.execQuery(); !query.eof(); query.nextRow())
            groups.push_back(query.getStringField(0));
    }
    CppSQLite3Statement remove = db.compileStatement("DELETE FROM CLIENT_OPERABLE_GROUP WHERE USERID = ? AND GROUPID = ?;");
    for (const std::string& group : groups) {
        BindAll(remove, userId, group);
        remove.execDML();
    }
}

void DeleteUserResourceRights(CppSQLite3DB& db, std::string_view userId)
{
    ExecuteBound(db, "DELETE FROM CLIENT_OPERABLE_RES WHERE USERID = ?;", userId);
}

void DeleteUserWallRights(CppSQLite3DB& db, std::string_view userId)
{
    ExecuteBound(db, "DELETE FROM CLIENT_VWALL_RES WHERE USERID = ?;", userId);
}

void DeleteUserGroupRights(CppSQLite3DB& db, std::string_view userId)
{
    ExecuteBound(db, "DELETE FROM CLIENT_OPERABLE_GROUP WHERE USERID = ?;", userId);
}
