/*
 * Stores managed devices as one device row plus input-channel side rows. The virtual hooks
 * WritableDevice, WriteDeviceSideRows and DeleteDeviceSideRows let the matrix-family tables reuse
 * Insert, Update and Delete while checking their own record class and keeping their own channels.
 * Each change first checks the class, then runs the row statement and the side-row hook through
 * ChangeWithSideRows.
 */
#include "store/tables/MDeviceResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/BoundStatement.h"
#include "store/rows/XmlColumn.h"
#include "store/tables/WholeResourceChange.h"

// The default constructor uses RT_MDEVICE. Subclasses pass their own type through the protected
// constructor.
CMDeviceResourceTable::CMDeviceResourceTable() : CMDeviceResourceTable(RT_MDEVICE)
{
}

CMDeviceResourceTable::CMDeviceResourceTable(int type) : CZOLTDeviceResourceTable(type)
{
}

const MDEVICE_RESOURCE* CMDeviceResourceTable::WritableDevice(const ZOLT_RESOURCE& resource) const
{
    return dynamic_cast<const MDEVICE_RESOURCE*>(&resource);
}

void CMDeviceResourceTable::WriteDeviceSideRows(CppSQLite3DB& db, const MDEVICE_RESOURCE& device)
{
    // Only inputs: a managed device keeps no output rows.
    WriteInputChannels(db, device.oid, device.inport);
}

void CMDeviceResourceTable::DeleteDeviceSideRows(CppSQLite3DB& db, const std::string& deviceId)
{
    DeleteInputChannels(db, deviceId);
}

void CMDeviceResourceTable::ReadManagedDeviceDetail(CppSQLite3DB& db, CppSQLite3Query& row, MDEVICE_RESOURCE& record)
{
    ReadDeviceColumns(db, row, record);
    ReadInputChannels(db, record.oid, record.inport, record.output);
    // The counts come from the rows actually read. Example: three input rows give inportcount 3,
    // and outportcount is 0 whatever the record held.
    record.inportcount = static_cast<int>(record.inport.size());
    record.outportcount = 0;
}

ZOLT_RESOURCE_PTR CMDeviceResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<MDEVICE_RESOURCE>(row);
    ReadManagedDeviceDetail(db, row, *record);
    return record;
}

void CMDeviceResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    // Stays 0x1001 when WritableDevice refuses the record.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const MDEVICE_RESOURCE* device = WritableDevice(resource);
    if (!device)
        return;
    // Read before the change, since the update leaves GROUPID alone.
    ReadCurrentGroup(db, device->oid, currentGroup);
    status = ChangeWithSideRows(
        db,
        [&] {
            // EXTRA is stored as the text WriteXmlColumn makes of it.
            return ExecuteBound(db,
                "UPDATE " + TableName() + " SET NAME = ?, MODEL = ?, CTRLSTRING = ?, EXTRA = ? WHERE OID = ?;",
                device->name, device->model, device->ctrlstring, WriteXmlColumn(device->extra), device->oid);
        },
        [&] { WriteDeviceSideRows(db, *device); });
}

void CMDeviceResourceTable::Insert(CppSQLite3DB& db, std::string_view, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const MDEVICE_RESOURCE* device = WritableDevice(resource);
    if (!device)
        return;
    status = ChangeWithSideRows(
        db,
        [&] {
            return ExecuteBound(db,
                "INSERT INTO " + TableName()
                    + " (OID, NAME, MODEL, CTRLSTRING, EXTRA, GROUPID) VALUES ( ?, ?, ?, ?, ?, ? );",
                device->oid, device->name, device->model, device->ctrlstring, WriteXmlColumn(device->extra), groupId);
        },
        [&] { WriteDeviceSideRows(db, *device); });
}

void CMDeviceResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    // DeleteDeviceSideRows is virtual, so subclasses decide which channels go with the row.
    DeleteWithSideRows(*this, db, userId, resource, status, group, furtherDeleted,
        [&] { DeleteDeviceSideRows(db, resource.oid); });
}
