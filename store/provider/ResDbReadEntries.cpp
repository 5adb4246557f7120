/*
 * Read-side entry points of the resource database, installed by FillReadEntries into a
 * RESDB_FUNCTIONS table. Most of them wrap one method call of the resource table for the requested
 * type in ReadTable. ReadTable hands the lambda a connection and that table, and its status
 * becomes the answer. ListGroupChildren and GetGroupMemberType open their own CEntryConnection
 * from the given database pointer instead. Both ask the group table's GetLeaf for a group's member
 * type. FindByNames and FindByOids share one template, each instance bound at compile time to a
 * different table member.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/database/EntryConnection.h"
#include "store/provider/ResDbEntries.h"

namespace {

RESULT_STATUS ListAll(CppSQLite3DB* db, const std::string& user, int type, bool detailed, ZOLT_RESOURCE_LIST& out)
{
    return ReadTable(db, type,
        [&](CppSQLite3DB& connection, CZOLTResourceTable& table) { return table.ListAll(connection, user, detailed, out); });
}

RESULT_STATUS ListFiltered(CppSQLite3DB* db, int type, uint32_t filter, ZOLT_RESOURCE_LIST& out)
{
    return ReadTable(db, type,
        [&](CppSQLite3DB& connection, CZOLTResourceTable& table) { return table.ListFiltered(connection, filter, out); });
}

RESULT_STATUS ListPage(CppSQLite3DB* db, const std::string& user, int type, const std::string& anchor, bool before,
    int limit, bool detailed, ZOLT_RESOURCE_LIST& out)
{
    return ReadTable(db, type, [&](CppSQLite3DB& connection, CZOLTResourceTable& table) {
        return table.ListPage(connection, user, anchor, before, limit, detailed, out);
    });
}

// The members of the group from the table of its member type, then (unless its members are groups) its
// subgroups followed by the external resource servers in it. The answer is the members' status; a group
// without a member type leaves it at 0xFFFFFFFF:0xFFFFFFFF.
RESULT_STATUS ListGroupChildren(CppSQLite3DB* given, const std::string& user, const std::string& groupId,
    bool detailed, int& memberType, ZOLT_RESOURCE_LIST& members, ZOLT_RESOURCE_LIST& subgroups)
{
    // When the connection yields no database, the answer is RESDB_NOT_SUPPORTED and memberType and
    // both lists are left untouched.
    CEntryConnection connection(given);
    if (!connection.Get())
        return ResDbStatus(RESDB_NOT_SUPPORTED);
    CppSQLite3DB& db = *connection.Get();
    CZOLTDB& database = CZOLTDB::GetInstance();
    CZOLTResourceTable& groups = database.GetTable(RT_GROUP);
    RESULT_STATUS result(0xFFFFFFFF, 0xFFFFFFFF);
    // GetLeaf gives the type of the group's members; RT_NOTSUPPORTED means there is none, so no
    // members are listed and the result keeps its initial value.
    const int leaf = groups.GetLeaf(db, groupId);
    if (leaf != RT_NOTSUPPORTED) {
        CZOLTResourceTable& table = database.GetTable(leaf);
        memberType = table.Type();
        // memberType is already set even when the member type has no stored table and the answer
        // is RESDB_NOT_SUPPORTED.
        result = CZOLTDB::HasStoredTable(leaf) ? table.ListByGroup(db, user, groupId, detailed, members)
                                               : ResDbStatus(RESDB_NOT_SUPPORTED);
    }
    // memberType is only assigned when a leaf exists, so otherwise the caller's incoming value
    // decides here. The caller must set it to anything but RT_GROUP to receive subgroups.
    if (memberType != RT_GROUP) {
        // The statuses of both subgroup listings are dropped. Groups are appended to subgroups
        // first, then the external resource servers.
        groups.ListByGroup(db, user, groupId, detailed, subgroups);
        database.GetTable(RT_THIRDRESOURCESERVER).ListByGroup(db, user, groupId, detailed, subgroups);
    }
    return result;
}

// A look-up by names or identifiers; an empty request list is answered before any connection opens.
template <auto Find>
RESULT_STATUS FindBy(CppSQLite3DB* db, int type, bool detailed, ZOLT_RESOURCE_LIST& requests, ZOLT_RESOURCE_LIST& out)
{
    if (requests.empty())
        return ResDbStatus(RESDB_OK);
    return ReadTable(db, type, [&](CppSQLite3DB& connection, CZOLTResourceTable& table) {
        // Calls the member function chosen as the template argument in FillReadEntries on the
        // table of the requested type.
        return (table.*Find)(connection, detailed, requests, out);
    });
}

// Always on a connection of its own.
bool FindFirst(RESDB_MATCH match, const RESDB_CONTEXT& context, int type, ZOLT_RESOURCE_PTR& out)
{
    bool found = false;
    ReadTable(nullptr, type, [&](CppSQLite3DB& connection, CZOLTResourceTable& table) {
        const ZOLT_RESOURCE_PREDICATE accepts = [&](const ZOLT_RESOURCE_PTR& candidate) {
            return match(candidate, context);
        };
        // found comes only from ForEach. The lambda always answers OK and ReadTable's status is
        // dropped, so a table that cannot be read counts as not found.
        found = table.ForEach(connection, accepts, out);
        return ResDbStatus(RESDB_OK);
    });
    return found;
}

RESULT_STATUS Search(CppSQLite3DB* db, const std::string& user, int type, int matchMode, bool detailed,
    const std::vector<std::string>& words, ZOLT_RESOURCE_LIST& out)
{
    return ReadTable(db, type, [&](CppSQLite3DB& connection, CZOLTResourceTable& table) {
        return table.Search(connection, user, matchMode, detailed, words, out);
    });
}

// 0 when the group has no member type or no connection opens.
int GetGroupMemberType(CppSQLite3DB* given, const std::string& groupId)
{
    CEntryConnection connection(given);
    if (!connection.Get())
        return RT_NOTSUPPORTED;
    // The same look-up that ListGroupChildren uses to set memberType.
    return CZOLTDB::GetInstance().GetTable(RT_GROUP).GetLeaf(*connection.Get(), groupId);
}

} // namespace

void FillReadEntries(RESDB_FUNCTIONS& table)
{
    table.ListAll = &ListAll;
    table.ListFiltered = &ListFiltered;
    table.ListPage = &ListPage;
    table.ListGroupChildren = &ListGroupChildren;
    // One FindBy instance per member function, so both look-ups share the empty-list shortcut.
    table.FindByNames = &FindBy<&CZOLTResourceTable::FindByNames>;
    table.FindByOids = &FindBy<&CZOLTResourceTable::FindByOids>;
    table.FindFirst = &FindFirst;
    table.Search = &Search;
    table.GetGroupMemberType = &GetGroupMemberType;
}
