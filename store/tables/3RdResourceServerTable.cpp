/*
 * Reads and writes rows of KOLM_THIRDRESOURCESERVER for the resource table of type
 * RT_THIRDRESOURCESERVER. NewRecord reads the columns common to the base table, and this class
 * adds the model and the extra map stored as XML. Update and Insert accept only
 * V3RD_RESOURCE_SERVER resources. Any other resource keeps the status RESDB_NOT_CHANGED, and a
 * database failure becomes a constraint status through GuardChange.
 */
#include "store/tables/3RdResourceServerTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/BoundStatement.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/TableErrors.h"
#include "store/rows/XmlColumn.h"

namespace {

// Columns of "SELECT * FROM KOLM_THIRDRESOURCESERVER".
enum ServerColumn { SERVER_MODEL = 2, SERVER_EXTRA };

} // namespace

C3RdResourceServerTable::C3RdResourceServerTable() : CZOLTResourceTable(RT_THIRDRESOURCESERVER)
{
}

ZOLT_RESOURCE_PTR C3RdResourceServerTable::ReadBrief(CppSQLite3DB&, CppSQLite3Query& row)
{
    // The brief record carries the model but not the extra map.
    auto record = NewRecord<BASE_3RD_RESOURCE_SERVER>(row);
    record->model = row.getStringField(SERVER_MODEL);
    return record;
}

ZOLT_RESOURCE_PTR C3RdResourceServerTable::ReadDetail(CppSQLite3DB&, CppSQLite3Query& row)
{
    auto record = NewRecord<V3RD_RESOURCE_SERVER>(row);
    record->model = row.getStringField(SERVER_MODEL);
    // A damaged or empty extra column leaves the map as constructed rather than failing the row.
    ReadXmlColumn(row.getStringField(SERVER_EXTRA), record->extra);
    return record;
}

void C3RdResourceServerTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    // Stays the answer when the resource is not a V3RD_RESOURCE_SERVER.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* server = dynamic_cast<const V3RD_RESOURCE_SERVER*>(&resource);
    if (!server)
        return;
    // Reports the row's group before the change. This UPDATE never changes GROUPID.
    ReadCurrentGroup(db, server->oid, currentGroup);
    GuardChange(status, [&] {
        // A name clash fails the UPDATE and is answered through MapConstraintError, for example as
        // RESDB_NAME_NOT_UNIQUE.
        ExecuteBound(db, "UPDATE KOLM_THIRDRESOURCESERVER SET NAME = ?, MODEL = ?, EXTRA = ? WHERE OID = ?;",
            server->name, server->model, WriteXmlColumn(server->extra), server->oid);
    });
}

void C3RdResourceServerTable::Insert(CppSQLite3DB& db, std::string_view, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* server = dynamic_cast<const V3RD_RESOURCE_SERVER*>(&resource);
    if (!server)
        return;
    GuardChange(status, [&] {
        // GROUPID is written only here, from the groupId argument. The unnamed first string
        // parameter is ignored.
        ExecuteBound(db,
            "INSERT INTO KOLM_THIRDRESOURCESERVER (OID, NAME, MODEL, EXTRA, GROUPID) VALUES ( ?, ?, ?, ?, ?);",
            server->oid, server->name, server->model, WriteXmlColumn(server->extra), groupId);
    });
}
