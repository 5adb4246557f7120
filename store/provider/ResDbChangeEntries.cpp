/*
 * Fills entries 18 to 21 of the database's function table with the four changes of a resource.
 * Each hands its work to ChangeTable. Inside the callback it calls the table operation and then
 * sends a change document named for that operation, built from the values the operation filled in.
 */
#include "store/database/ChangeDocument.h"
#include "store/database/EntryConnection.h"
#include "store/database/ResourceChangeDocuments.h"
#include "store/provider/ResDbEntries.h"

// Each change goes through the table object of the resource's type; a success is then announced to the
// sibling platform, before the entry's own connection is closed.
namespace {

void Add(CppSQLite3DB* db, const std::string& user, const std::string& groupId, const ZOLT_RESOURCE_PTR& resource,
    RESULT_STATUS& status)
{
    ChangeTable(db, resource, status, [&](CppSQLite3DB& connection, CZOLTResourceTable& table) {
        // Insert reports through status, which the document call that follows reads, so the two
        // calls must stay in this order.
        table.Insert(connection, user, groupId, *resource, status);
        SendChangeDocument(status, "AddRes",
            [&](CXmlArchive& document) { WriteAddedResource(document, user, groupId, resource); });
    });
}

void Modify(CppSQLite3DB* db, const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status, std::string& groupId)
{
    ChangeTable(db, resource, status, [&](CppSQLite3DB& connection, CZOLTResourceTable& table) {
        // Update fills groupId, which both the change document and the entry's caller receive.
        table.Update(connection, *resource, status, groupId);
        SendChangeDocument(
            status, "ModRes", [&](CXmlArchive& document) { WriteModifiedResource(document, groupId, resource); });
    });
}

void Move(CppSQLite3DB* db, const std::string& newGroupId, const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status,
    std::string& formerGroupId)
{
    ChangeTable(db, resource, status, [&](CppSQLite3DB& connection, CZOLTResourceTable& table) {
        // The former group is only handed back to the caller; the document names the new group.
        table.MoveToGroup(connection, newGroupId, *resource, status, formerGroupId);
        SendChangeDocument(
            status, "MovRes", [&](CXmlArchive& document) { WriteMovedResource(document, newGroupId, resource); });
    });
}

// The resources deleted with it (a group's subtree and members) are announced by nobody.
void Delete(CppSQLite3DB* db, const std::string& user, const ZOLT_RESOURCE_PTR& resource, RESULT_STATUS& status,
    std::string& groupId, ZOLT_RESOURCE_LIST& furtherDeleted)
{
    ChangeTable(db, resource, status, [&](CppSQLite3DB& connection, CZOLTResourceTable& table) {
        // The table adds the resources deleted along with this one to furtherDeleted, which it
        // receives through a pointer.
        table.Delete(connection, user, *resource, status, groupId, &furtherDeleted);
        SendChangeDocument(
            status, "DelRes", [&](CXmlArchive& document) { WriteDeletedResource(document, user, resource); });
    });
}

} // namespace

void FillChangeEntries(RESDB_FUNCTIONS& table)
{
    table.Add = &Add;
    table.Modify = &Modify;
    table.Move = &Move;
    table.Delete = &Delete;
}
