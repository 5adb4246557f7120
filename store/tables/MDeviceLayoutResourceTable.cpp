/*
 * Stores device layouts as one KOLM_MDEVICE_LAYOUT row plus MDEVICE_POSITION rows keyed by the
 * layout's OID. A read builds the record from the layout row and then appends the placement rows
 * found for that OID. Insert and Update hand their layout statement and WritePlacements to
 * ChangeWithSideRows, and Delete hands DeletePlacements to DeleteWithSideRows. WritePlacements
 * deletes before it inserts, so Insert and Update can share it.
 */
#include "store/tables/MDeviceLayoutResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "store/rows/EachRow.h"
#include "store/tables/WholeResourceChange.h"

namespace {

// Columns of "SELECT * FROM KOLM_MDEVICE_LAYOUT" and of "SELECT MDEVICE_POSITION.*".
enum MDeviceLayoutColumn { MDEVICE_LAYOUT_ROW = 2, MDEVICE_LAYOUT_COLUMN };
// Starts at 1 because column 0 of "MDEVICE_POSITION.*" is taken to be OID. These positions follow
// the order in which WritePlacements names the columns in its insert.
enum PlacementColumn { PLACEMENT_DEV_ID = 1, PLACEMENT_BEGIN_X, PLACEMENT_BEGIN_Y, PLACEMENT_END_X, PLACEMENT_END_Y };

} // namespace

CMDeviceLayoutResourceTable::CMDeviceLayoutResourceTable() : CZOLTResourceTable(RT_MDEVICE_LAYOUT)
{
}

std::string CMDeviceLayoutResourceTable::SelectPrefix() const
{
    // ReadDetail reads ROW and COLUMN by position (2 and 3), so it relies on "*" placing them
    // there.
    return "SELECT *  FROM " + TableName();
}

ZOLT_RESOURCE_PTR CMDeviceLayoutResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<MDEVICE_LAYOUT_RESOURCE>(row);
    record->row = row.getIntField(MDEVICE_LAYOUT_ROW);
    record->column = row.getIntField(MDEVICE_LAYOUT_COLUMN);
    // Runs one further query for each layout row read.
    ReadPlacements(db, *record);
    return record;
}

ZOLT_RESOURCE_PTR CMDeviceLayoutResourceTable::ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row)
{
    // Brief reads also query the placements, so listing layouts costs one placement query per
    // layout.
    return ReadDetail(db, row);
}

void CMDeviceLayoutResourceTable::ReadPlacements(CppSQLite3DB& db, MDEVICE_LAYOUT_RESOURCE& layout)
{
    const auto readRow = [&](CppSQLite3Query& row) {
        if (!row.fieldIsNull(PLACEMENT_DEV_ID))
            layout.device.push_back(DEVICE_POSITION{row.getStringField(PLACEMENT_DEV_ID),
                GRID_INDEX{row.getIntField(PLACEMENT_BEGIN_X), row.getIntField(PLACEMENT_BEGIN_Y)},
                GRID_INDEX{row.getIntField(PLACEMENT_END_X), row.getIntField(PLACEMENT_END_Y)}});
    };
    ReadEachRow(readRow, db, "SELECT MDEVICE_POSITION.* FROM MDEVICE_POSITION WHERE MDEVICE_POSITION.OID = ?;",
        layout.oid);
}

void CMDeviceLayoutResourceTable::DeletePlacements(CppSQLite3DB& db, const std::string& layoutId)
{
    ExecuteBound(db, "DELETE FROM MDEVICE_POSITION WHERE OID = ?;", layoutId);
}

void CMDeviceLayoutResourceTable::WritePlacements(CppSQLite3DB& db, const MDEVICE_LAYOUT_RESOURCE& layout)
{
    // Removing the old rows first means the inserts that follow leave exactly the layout's current
    // placements.
    DeletePlacements(db, layout.oid);
    CppSQLite3Statement statement = db.compileStatement(
        "INSERT INTO MDEVICE_POSITION (OID, DEV_ID, BEGIN_X, BEGIN_Y, END_X, END_Y) VALUES ( ?, ?, ?, ?, ?, ? );");
    // The insert is compiled once and rebound for each placement. Example: two placements give one
    // delete and two inserts.
    for (const DEVICE_POSITION& placement : layout.device) {
        BindAll(statement, layout.oid, placement.oid, placement.beginindex.x, placement.beginindex.y,
            placement.endindex.x, placement.endindex.y);
        statement.execDML();
    }
}

void CMDeviceLayoutResourceTable::Insert(CppSQLite3DB& db, std::string_view, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    // Stays 0x1001 for a record of another class, which then writes nothing.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* layout = dynamic_cast<const MDEVICE_LAYOUT_RESOURCE*>(&resource);
    if (!layout)
        return;
    // userId is not used: unlike scenes, layouts grant no creator right.
    status = ChangeWithSideRows(
        db,
        [&] {
            return ExecuteBound(db,
                "INSERT INTO KOLM_MDEVICE_LAYOUT (OID, NAME, ROW, COLUMN, GROUPID) VALUES ( ?, ?, ?, ?, ?);", layout->oid,
                layout->name, layout->row, layout->column, groupId);
        },
        [&] { WritePlacements(db, *layout); });
}

void CMDeviceLayoutResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* layout = dynamic_cast<const MDEVICE_LAYOUT_RESOURCE*>(&resource);
    if (!layout)
        return;
    // The group is read before the change, because the update does not touch GROUPID and the
    // caller learns the group from here.
    ReadCurrentGroup(db, layout->oid, currentGroup);
    status = ChangeWithSideRows(
        db,
        [&] {
            return ExecuteBound(db,
                "UPDATE KOLM_MDEVICE_LAYOUT SET NAME = ?, \t\t\t\tROW = ?, COLUMN = ? WHERE OID = ?;", layout->name,
                layout->row, layout->column, layout->oid);
        },
        [&] { WritePlacements(db, *layout); });
}

void CMDeviceLayoutResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    // The placements go as the side rows of the layout row.
    DeleteWithSideRows(*this, db, userId, resource, status, group, furtherDeleted,
        [&] { DeletePlacements(db, resource.oid); });
}
