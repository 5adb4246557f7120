/*
 * Base SQL for one resource table. The constructor looks up the table name and root group from the
 * vocabulary by type. List readers turn query rows into records through ReadBrief or ReadDetail.
 * The change operations either answer not supported or run a bound DELETE or UPDATE on the
 * caller's connection. Delete and MoveToGroup read the row's group before changing it, so the
 * caller learns where the resource was. ReadCurrentGroup, GetLeaf, Delete and ForEach catch errors
 * and report them through ReportDatabaseError, while ReadRows and ReadGroupLeaf let them pass to
 * their caller.
 */
#include "store/tables/ZOLTResourceTable.h"

#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "platform/CppSQLite3.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/TableErrors.h"

// The vocabulary look-ups take the type as uint32_t. The initialiser list follows the members'
// declaration order: type_, rootGroup_, tableName_.
CZOLTResourceTable::CZOLTResourceTable(int type)
    : type_(type),
      rootGroup_(GetResourceRootIdName(static_cast<uint32_t>(type))),
      tableName_(ResourceTypeTable().GetName(static_cast<uint32_t>(type)))
{
}

std::string CZOLTResourceTable::SelectPrefix() const
{
    // Column 0 is OID and column 1 is NAME, the places where ReadOidAndName reads them.
    return "SELECT OID, NAME FROM " + tableName_;
}

std::string CZOLTResourceTable::SelectText(bool detail) const
{
    // A ReadDetail that builds its record with NewRecord still reads columns 0 and 1 of these rows
    // as OID and NAME, so it relies on the table's column order.
    return detail ? "SELECT * FROM " + tableName_ : SelectPrefix();
}

void CZOLTResourceTable::ReadOidAndName(CppSQLite3Query& row, ZOLT_RESOURCE& record)
{
    record.oid = row.getStringField(0);
    record.name = row.getStringField(1);
}

ZOLT_RESOURCE_PTR CZOLTResourceTable::ReadDetail(CppSQLite3DB&, CppSQLite3Query&)
{
    // The base has no detailed record, so with the base reader a detailed list or a ForEach scan
    // finds nothing.
    return nullptr;
}

ZOLT_RESOURCE_PTR CZOLTResourceTable::ReadBrief(CppSQLite3DB&, CppSQLite3Query& row)
{
    return NewRecord<ZOLT_RESOURCE>(row);
}

void CZOLTResourceTable::ReadRows(CppSQLite3Query& query, CppSQLite3DB& db, bool detail, ZOLT_RESOURCE_LIST& out)
{
    // Rows are read from the query's current position to the end, and a null record is skipped
    // rather than appended.
    for (; !query.eof(); query.nextRow()) {
        if (ZOLT_RESOURCE_PTR record = detail ? ReadDetail(db, query) : ReadBrief(db, query))
            out.push_back(std::move(record));
    }
}

void CZOLTResourceTable::ReadCurrentGroup(CppSQLite3DB& db, std::string_view oid, std::string& group)
{
    try {
        // The identifier is bound as a parameter; only the table name from the vocabulary is
        // spliced into the text.
        CppSQLite3Statement statement = CompileBound(db, "SELECT GROUPID FROM " + tableName_ + " WHERE OID = ?;", oid);
        CppSQLite3Query query = statement.execQuery();
        // The root group is the default value when the column gives none.
        group = query.getStringField(0, rootGroup_);
    } catch (const CppSQLite3Exception& error) {
        ReportDatabaseError(error);
    } catch (const std::exception&) {
        group = rootGroup_;
    }
}

int CZOLTResourceTable::GetLeaf(CppSQLite3DB& db, std::string_view groupId)
{
    // Any standard exception, database or not, is reported and answered as 0, the same answer as a
    // group without a row.
    try {
        return ReadGroupLeaf(db, groupId);
    } catch (const std::exception& error) {
        ReportDatabaseError(error);
        return 0;
    }
}

void CZOLTResourceTable::Update(CppSQLite3DB&, const ZOLT_RESOURCE&, RESULT_STATUS& status, std::string&)
{
    // The base table stores nothing; per-type tables override the writes.
    status = ResDbStatus(RESDB_NOT_SUPPORTED);
}

void CZOLTResourceTable::Insert(CppSQLite3DB&, std::string_view, std::string_view, const ZOLT_RESOURCE&,
    RESULT_STATUS& status)
{
    status = ResDbStatus(RESDB_NOT_SUPPORTED);
}

void CZOLTResourceTable::Replace(CppSQLite3DB&, std::string_view, const ZOLT_RESOURCE&, RESULT_STATUS& status)
{
    status = ResDbStatus(RESDB_NOT_SUPPORTED);
}

void CZOLTResourceTable::Delete(CppSQLite3DB& db, std::string_view, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST*)
{
    // The status is set to failed first, so a throwing delete leaves that status; only a statement
    // that finishes turns it to OK.
    status = ResDbStatus(RESDB_FAILED);
    // The group is read while the row still exists, before the delete removes it.
    ReadCurrentGroup(db, resource.oid, group);
    try {
        // By identifier: another resource may carry the same name. The name serves only a record without one.
        if (!resource.oid.empty())
            ExecuteBound(db, "DELETE FROM " + tableName_ + " WHERE OID = ?;", resource.oid);
        else
            ExecuteBound(db, "DELETE FROM " + tableName_ + " WHERE NAME = ?;", resource.name);
        status = ResDbStatus(RESDB_OK);
    } catch (const std::exception& error) {
        ReportDatabaseError(error);
    }
}

RESULT_STATUS CZOLTResourceTable::DeleteBesideRows(CppSQLite3DB& db, std::string_view userId,
    const ZOLT_RESOURCE_LIST& members, ZOLT_RESOURCE_LIST& furtherDeleted)
{
    // Each member gets its own status and group, and the group Delete reports is thrown away.
    // Members deleted before a failing one are not restored here.
    for (const ZOLT_RESOURCE_PTR& member : members) {
        RESULT_STATUS status;
        std::string group;
        Delete(db, userId, *member, status, group, &furtherDeleted);
        if (status.Failed())
            return status;
    }
    return ResDbStatus(RESDB_OK);
}

void CZOLTResourceTable::MoveToGroup(CppSQLite3DB& db, std::string_view newGroupId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& formerGroup)
{
    // The former group is read before the update, so it names the group the resource leaves.
    ReadCurrentGroup(db, resource.oid, formerGroup);
    int changed = 0;
    GuardChange(status, [&] {
        changed
            = ExecuteBound(db, "UPDATE " + tableName_ + " SET GROUPID = ? WHERE oid = ?;", newGroupId, resource.oid);
    });
    // A statement that ran but matched no row, for example an identifier no row has, is reported
    // as not changed rather than as success.
    if (status.Succeeded() && changed == 0)
        status = ResDbStatus(RESDB_NOT_CHANGED);
}

bool CZOLTResourceTable::ForEach(CppSQLite3DB& db, const ZOLT_RESOURCE_PREDICATE& predicate, ZOLT_RESOURCE_PTR& record)
{
    try {
        // Every detailed row is read in table order without a WHERE clause; the predicate does the
        // selecting.
        CppSQLite3Query query = db.execQuery("SELECT * FROM " + tableName_);
        for (; !query.eof(); query.nextRow()) {
            record = ReadDetail(db, query);
            if (record && predicate(record))
                return true;
            // A rejected or null record does not stay in the slot; only an accepted one is left
            // for the caller.
            record.reset();
        }
    } catch (const std::exception& error) {
        ReportDatabaseError(error);
        record.reset();
    }
    return false;
}

int CZOLTResourceTable::ReadGroupLeaf(CppSQLite3DB& db, std::string_view groupId)
{
    // KOLM_GROUP is read whatever this table's own name is; the group's LEAF text names its member
    // type.
    CppSQLite3Statement statement = CompileBound(db, "SELECT LEAF FROM KOLM_GROUP WHERE OID = ?;", groupId);
    CppSQLite3Query query = statement.execQuery();
    if (query.eof())
        return 0;
    // The LEAF text is turned into a type number by GetResourceTypeByName.
    return static_cast<int>(GetResourceTypeByName(query.getStringField(0)));
}
