/*
 * Maps cube records to KOLM_UNIT rows and their channel rows. Reads take the device's base
 * columns, then the cube's own columns, and for detail records the input and three output channel
 * arrays. Insert and Update both go through WriteCube: one sixteen-placeholder statement, bound in
 * column order, run by ChangeWithSideRows together with the channel writer. Delete removes the row
 * and every channel of the cube through DeleteWithSideRows.
 */
#include "store/tables/CubeResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/BoundStatement.h"
#include "store/rows/OidUpsert.h"
#include "store/rows/XmlColumn.h"
#include "store/tables/WholeResourceChange.h"

namespace {

// Columns of "SELECT * FROM KOLM_UNIT" after the device's own.
enum CubeColumn { CUBE_ROW = 4, CUBE_COLUMN, CUBE_WIDTH, CUBE_HEIGHT, CUBE_X, CUBE_Y, CUBE_EXTRA,
    // The cube's columns run from 4 to 10, then jump to 12 for the engine columns; index 11 is not
    // read here.
    CUBE_ENGINEMODEL = 12, CUBE_ENGINEMCUVER, CUBE_ENGINEFPGAVER, CUBE_ENGINEFLASHVER };

const std::string CUBE_GAP = " " + std::string(7, '\t') + " ";
// Sixteen columns and sixteen placeholders in the same order. The text carries no semicolon:
// Insert appends one, and Update hands the text to UpsertOnOid.
const std::string INSERT_CUBE = "INSERT INTO KOLM_UNIT (OID, NAME, MODEL, CTRLSTRING, [ROW], [COLUMN]," + CUBE_GAP
    + "WIDTH, HEIGHT, X, Y, EXTRA, GROUPID, ENGINEMODEL, ENGINEMCUVER, ENGINEFPGAVER, ENGINEFLASHVER" + CUBE_GAP
    + ") VALUES ( ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )";

const std::string CHANNEL_TYPE_SIGNAL = "Signal";
const std::string CHANNEL_TYPE_WINDOW = "Window";

// Input rows are replaced by WriteInputChannels, which clears them first. Output writes only
// replace rows, so every output row is deleted first; without that, channels dropped from the
// record would stay in the table.
void WriteCubeChannels(CppSQLite3DB& db, const CUBE_RESOURCE& cube)
{
    CZOLTDeviceResourceTable::WriteInputChannels(db, cube.oid, cube.inport);
    CZOLTDeviceResourceTable::DeleteOutputChannels(db, cube.oid);
    CZOLTDeviceResourceTable::WriteOutputChannels(db, cube.oid, CHANNEL_TYPE_NORMAL, cube.outport);
    CZOLTDeviceResourceTable::WriteOutputChannels(db, cube.oid, CHANNEL_TYPE_SIGNAL, cube.signalchannel);
    CZOLTDeviceResourceTable::WriteOutputChannels(db, cube.oid, CHANNEL_TYPE_WINDOW, cube.wndchannel);
}

} // namespace

CCubeResourceTable::CCubeResourceTable() : CZOLTDeviceResourceTable(RT_UNIT)
{
}

void CCubeResourceTable::ReadCubeColumns(CppSQLite3DB&, CppSQLite3Query& row, BASE_CUBE_RESOURCE& record)
{
    // The device's own columns, below index 4, come first.
    ReadDeviceBaseColumns(row, record);
    record.row = row.getIntField(CUBE_ROW);
    record.column = row.getIntField(CUBE_COLUMN);
    record.unitwidth = row.getIntField(CUBE_WIDTH);
    record.unitheight = row.getIntField(CUBE_HEIGHT);
    // X and Y together form the position on the wall grid.
    record.index = GRID_INDEX{row.getIntField(CUBE_X), row.getIntField(CUBE_Y)};
    ReadXmlColumn(row.getStringField(CUBE_EXTRA), record.extra);
    // Text reads of columns an older file lacks answer the empty text.
    record.engine = row.getStringField(CUBE_ENGINEMODEL);
    record.mcu = row.getStringField(CUBE_ENGINEMCUVER);
    record.fpga = row.getStringField(CUBE_ENGINEFPGAVER);
    record.flash = row.getStringField(CUBE_ENGINEFLASHVER);
}

void CCubeResourceTable::ReadCubeChannels(CppSQLite3DB& db, CppSQLite3Query& row, CUBE_RESOURCE& record)
{
    ReadCubeColumns(db, row, record);
    // The combined input signal type that ReadInputChannels works out is not kept in the record.
    int inputSignalType = 0;
    ReadInputChannels(db, record.oid, record.inport, inputSignalType);
    ReadOutputChannels(db, record.oid, CHANNEL_TYPE_NORMAL, record.outport);
    ReadOutputChannels(db, record.oid, CHANNEL_TYPE_SIGNAL, record.signalchannel);
    ReadOutputChannels(db, record.oid, CHANNEL_TYPE_WINDOW, record.wndchannel);
}

ZOLT_RESOURCE_PTR CCubeResourceTable::ReadBrief(CppSQLite3DB& db, CppSQLite3Query& row)
{
    // A brief record is the base cube class, so no channel tables are queried.
    auto record = NewRecord<BASE_CUBE_RESOURCE>(row);
    ReadCubeColumns(db, row, *record);
    return record;
}

ZOLT_RESOURCE_PTR CCubeResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<CUBE_RESOURCE>(row);
    ReadCubeChannels(db, row, *record);
    return record;
}

void CCubeResourceTable::WriteCube(CppSQLite3DB& db, const std::string& sql, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    // This status stays in place when the record is not a CUBE_RESOURCE; otherwise
    // ChangeWithSideRows replaces it.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* record = dynamic_cast<const CUBE_RESOURCE*>(&resource);
    if (!record)
        return;
    const CUBE_RESOURCE& cube = *record;
    status = ChangeWithSideRows(
        db,
        [&] {
            // Values follow INSERT_CUBE's column order, so groupId lands in GROUPID, the twelfth
            // placeholder; a reordered column list needs the same reordering here.
            return ExecuteBound(db, sql, cube.oid, cube.name, cube.model, cube.ctrlstring, cube.row, cube.column,
                cube.unitwidth, cube.unitheight, cube.index.x, cube.index.y, WriteXmlColumn(cube.extra), groupId,
                cube.engine, cube.mcu, cube.fpga, cube.flash);
        },
        [&] { WriteCubeChannels(db, cube); });
}

void CCubeResourceTable::Insert(CppSQLite3DB& db, std::string_view, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    // The operator identifier goes unused: inserting a cube grants no creator right.
    WriteCube(db, INSERT_CUBE + ";", groupId, resource, status);
}

void CCubeResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    // The current group is read first and bound as GROUPID. The upsert's column list leaves out
    // OID and GROUPID, so an existing row keeps its group, and the caller receives that group.
    ReadCurrentGroup(db, resource.oid, currentGroup);
    WriteCube(db,
        UpsertOnOid(INSERT_CUBE, {"NAME", "MODEL", "CTRLSTRING", "[ROW]", "[COLUMN]", "WIDTH", "HEIGHT", "X", "Y", "EXTRA",
                                     "ENGINEMODEL", "ENGINEMCUVER", "ENGINEFPGAVER", "ENGINEFLASHVER"}),
        currentGroup, resource, status);
}

void CCubeResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    // The cube's channel rows, input and output, are the side rows removed along with it.
    DeleteWithSideRows(*this, db, userId, resource, status, group, furtherDeleted,
        [&] { DeleteAllChannels(db, resource.oid); });
}
