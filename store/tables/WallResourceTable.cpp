/*
 * Maps wall records to KOLM_VWALL rows by fixed column positions and reads and writes their
 * members through the wall member functions. Insert and Update run the main statement and then
 * WriteWallMembers inside ChangeWithSideRows, so members are written only when the main row
 * changed, and a failure undoes both. Delete removes the cube, processor and board rows before the
 * base table deletes the wall row, all under one savepoint. Brief reads touch no other table;
 * detail reads add the sync start and the members.
 */
#include "store/tables/WallResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/BoundStatement.h"
#include "store/tables/WallMembers.h"
#include "store/tables/WholeResourceChange.h"

namespace {

// Columns of "SELECT * FROM KOLM_VWALL".
enum WallColumn { WALL_ROW = 2, WALL_COLUMN, WALL_WIDTH, WALL_HEIGHT, WALL_SYNC_X = 7, WALL_SYNC_Y, WALL_WHOLEWIDTH,
    // WALL_SYNC_X starts at 7, so column 6 is not read here.
    WALL_WHOLEHEIGHT };

// Whitespace placed between parts of the statement text; it does not change the SQL.
const std::string VWALL_GAP = " \t\t\t\t";

void WriteWallMembers(CppSQLite3DB& db, const WALL_RESOURCE& wall)
{
    // Cubes are written before processors; each writer replaces its own rows.
    WriteWallCubes(db, wall.oid, wall.lsp);
    WriteWallProcessors(db, wall.oid, wall.pro);
}

} // namespace

CWallResourceTable::CWallResourceTable() : CZOLTResourceTable(RT_VWALL)
{
}

std::string CWallResourceTable::SelectPrefix() const
{
    return "SELECT * FROM " + TableName();
}

void CWallResourceTable::ReadWallColumns(CppSQLite3Query& row, BASE_WALL_RESOURCE& record)
{
    ReadOidAndName(row, record);
    record.row = row.getIntField(WALL_ROW);
    record.column = row.getIntField(WALL_COLUMN);
    record.unitwidth = row.getIntField(WALL_WIDTH);
    record.unitheight = row.getIntField(WALL_HEIGHT);
    record.wallwidth = row.getIntField(WALL_WHOLEWIDTH);
    record.wallheight = row.getIntField(WALL_WHOLEHEIGHT);
}

void CWallResourceTable::ReadWallDetail(CppSQLite3DB& db, CppSQLite3Query& row, WALL_RESOURCE& record)
{
    ReadWallColumns(row, record);
    // A NULL sync column reads as -1.
    record.syncStartIndex = GRID_INDEX{row.getIntField(WALL_SYNC_X, -1), row.getIntField(WALL_SYNC_Y, -1)};
    ReadWallCubes(db, record.oid, record.lsp);
    ReadWallProcessors(db, record.oid, record.pro);
}

ZOLT_RESOURCE_PTR CWallResourceTable::ReadBrief(CppSQLite3DB&, CppSQLite3Query& row)
{
    // Brief records run no queries, so the database argument goes unused.
    auto record = NewRecord<BASE_WALL_RESOURCE>(row);
    ReadWallColumns(row, *record);
    return record;
}

ZOLT_RESOURCE_PTR CWallResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<WALL_RESOURCE>(row);
    ReadWallDetail(db, row, *record);
    return record;
}

void CWallResourceTable::Insert(CppSQLite3DB& db, std::string_view, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    // The status starts as not changed, so a resource that is not a WALL_RESOURCE answers that
    // without writing.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* wall = dynamic_cast<const WALL_RESOURCE*>(&resource);
    if (!wall)
        return;
    status = ChangeWithSideRows(
        db,
        [&] {
            // The user id is not used; the row's count of changed rows decides whether members are
            // written, zero answering not changed.
            return ExecuteBound(db,
                "INSERT INTO KOLM_VWALL" + VWALL_GAP
                    + "(OID, NAME, [ROW], [COLUMN], WIDTH, HEIGHT, SYNC_X, SYNC_Y, WHOLEWIDTH, WHOLEHEIGHT, GROUPID) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                wall->oid, wall->name, wall->row, wall->column, wall->unitwidth, wall->unitheight,
                wall->syncStartIndex.x, wall->syncStartIndex.y, wall->wallwidth, wall->wallheight, groupId);
        },
        [&] { WriteWallMembers(db, *wall); });
}

void CWallResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* wall = dynamic_cast<const WALL_RESOURCE*>(&resource);
    if (!wall)
        return;
    // The wall's current group is read before the update, and GROUPID is not in the SET list, so
    // the group stays.
    ReadCurrentGroup(db, wall->oid, currentGroup);
    status = ChangeWithSideRows(
        db,
        [&] {
            return ExecuteBound(db,
                "UPDATE KOLM_VWALL SET" + VWALL_GAP
                    + "NAME = ?, [ROW] = ?, [COLUMN] = ?, WIDTH = ?, HEIGHT = ?, SYNC_X = ?, SYNC_Y = ?, "
                      "WHOLEWIDTH = ?, WHOLEHEIGHT = ? WHERE OID = ?;",
                wall->name, wall->row, wall->column, wall->unitwidth, wall->unitheight, wall->syncStartIndex.x,
                wall->syncStartIndex.y, wall->wallwidth, wall->wallheight, wall->oid);
        },
        [&] { WriteWallMembers(db, *wall); });
}

void CWallResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    // Side rows go first; operators' wall areas in CLIENT_VWALL_RES are not touched here.
    DeleteWithSideRows(*this, db, userId, resource, status, group, furtherDeleted, [&] {
        DeleteWallCubes(db, resource.oid);
        DeleteWallProcessors(db, resource.oid);
        DeleteWallBoards(db, resource.oid);
    });
}
