/*
 * Reads and writes a wall's member rows in three tables keyed by the wall id: cubes, processor
 * areas and the processors' display boards. Readers pass a per-row lambda to ReadEachRow;
 * ReadWallProcessors calls ReadWallBoards for each processor row, so every area comes back with
 * its boards. Writers first delete the wall's existing rows, then insert one row per member,
 * rebinding one compiled statement each time. WriteWallProcessors inserts each area's boards right
 * after the area's row. The deleters are single DELETE statements by wall id.
 */
#include "store/tables/WallMembers.h"

#include "store/rows/EachRow.h"
#include "store/tables/ProcessorBoards.h"

namespace {

// Columns of "SELECT VWALL_UNIT_INFO.*", "SELECT VWALL_BHPROC_INFO.*" and "SELECT * FROM VWALL_SIGBORADS".
enum WallCubeColumn { WALL_CUBE_ID = 1, WALL_CUBE_X, WALL_CUBE_Y };
// Column positions of VWALL_BHPROC_INFO rows; column 0 is the wall id.
enum AreaColumn { AREA_PROC_ID = 1, AREA_BEGIN_X, AREA_BEGIN_Y, AREA_END_X, AREA_END_Y };
// Position of the board's IP column, handed to ReadSignalBoard.
constexpr int WALL_BOARD_IP = 2;

} // namespace

void ReadWallCubes(CppSQLite3DB& db, const std::string& wallId, std::list<WALL_UNIT_INDEX>& cubes)
{
    const auto readRow = [&](CppSQLite3Query& row) {
        // A row whose cube column is NULL adds nothing.
        if (!row.fieldIsNull(WALL_CUBE_ID))
            cubes.push_back(WALL_UNIT_INDEX{
                row.getStringField(WALL_CUBE_ID), GRID_INDEX{row.getIntField(WALL_CUBE_X), row.getIntField(WALL_CUBE_Y)}});
    };
    // The inner join drops rows whose cube has no KOLM_UNIT row.
    ReadEachRow(readRow, db,
        "SELECT VWALL_UNIT_INFO.* FROM VWALL_UNIT_INFO INNER JOIN KOLM_UNIT ON KOLM_UNIT.OID = VWALL_UNIT_INFO.CUBE_ID "
        "WHERE VWALL_UNIT_INFO.OID =  ?;",
        wallId);
}

void ReadWallProcessors(CppSQLite3DB& db, const std::string& wallId, std::list<WALL_PROC_AREA>& areas)
{
    const auto readRow = [&](CppSQLite3Query& row) {
        if (row.fieldIsNull(AREA_PROC_ID))
            return;
        // The area is appended first and then filled in place.
        WALL_PROC_AREA& area = areas.emplace_back();
        area.oid = row.getStringField(AREA_PROC_ID);
        area.beginindex = GRID_INDEX{row.getIntField(AREA_BEGIN_X), row.getIntField(AREA_BEGIN_Y)};
        area.endindex = GRID_INDEX{row.getIntField(AREA_END_X), row.getIntField(AREA_END_Y)};
        // A board query runs for each processor while the processor query is still open.
        ReadWallBoards(db, wallId, area.oid, area.display);
    };
    ReadEachRow(readRow, db,
        "SELECT VWALL_BHPROC_INFO.* FROM VWALL_BHPROC_INFO INNER JOIN KOLM_PROCESSOR ON KOLM_PROCESSOR.OID = "
        "VWALL_BHPROC_INFO.PROC_ID WHERE VWALL_BHPROC_INFO.OID = ?;",
        wallId);
}

void ReadWallBoards(CppSQLite3DB& db, const std::string& wallId, const std::string& processorId,
    std::list<SIGNAL_BOARD>& boards)
{
    // Only boards stored with BOARD_TYPE_DISPLAY are read, the type every wall writer stores.
    ReadEachRow([&](CppSQLite3Query& row) { ReadSignalBoard(row, WALL_BOARD_IP, boards); }, db,
        "SELECT * FROM VWALL_SIGBORADS WHERE WALL_ID = ? AND PROC_ID = ? AND BORAD_TYPE = ?;", wallId, processorId,
        BOARD_TYPE_DISPLAY);
}

void WriteWallCubes(CppSQLite3DB& db, const std::string& wallId, const std::list<WALL_UNIT_INDEX>& cubes)
{
    // The wall's old cube rows are deleted so the list replaces them.
    DeleteWallCubes(db, wallId);
    CppSQLite3Statement statement
        = db.compileStatement("INSERT INTO VWALL_UNIT_INFO (OID, CUBE_ID, X, Y) VALUES ( ?, ?, ?, ? );");
    for (const WALL_UNIT_INDEX& cube : cubes) {
        BindAll(statement, wallId, cube.oid, cube.index.x, cube.index.y);
        statement.execDML();
    }
}

void WriteWallProcessors(CppSQLite3DB& db, const std::string& wallId, const std::list<WALL_PROC_AREA>& areas)
{
    DeleteWallProcessors(db, wallId);
    // Boards are deleted as well, because they are inserted again for each area below.
    DeleteWallBoards(db, wallId);
    CppSQLite3Statement statement = db.compileStatement(
        "INSERT INTO VWALL_BHPROC_INFO (OID, PROC_ID, BEGIN_X, BEGIN_Y, END_X, END_Y) VALUES ( ?, ?, ?, ?, ?, ? );");
    for (const WALL_PROC_AREA& area : areas) {
        BindAll(statement, wallId, area.oid, area.beginindex.x, area.beginindex.y, area.endindex.x, area.endindex.y);
        statement.execDML();
        // Each area's boards are written right after its own row.
        InsertWallBoards(db, wallId, area.oid, area.display);
    }
}

void InsertWallBoards(CppSQLite3DB& db, const std::string& wallId, const std::string& processorId,
    const std::list<SIGNAL_BOARD>& boards)
{
    CppSQLite3Statement statement = db.compileStatement("INSERT INTO VWALL_SIGBORADS (WALL_ID, PROC_ID, IP, SLOT, "
                                                        "CHANNEL, X, Y, BORAD_TYPE) VALUES ( ?, ?, ?, ?, ?, ?, ?, ? );");
    for (const SIGNAL_BOARD& board : boards) {
        BindAll(statement, wallId, processorId, board.ip, static_cast<int>(board.slot), static_cast<int>(board.channel),
            board.cube.x, board.cube.y, BOARD_TYPE_DISPLAY);
        statement.execDML();
    }
}

void DeleteWallCubes(CppSQLite3DB& db, const std::string& wallId)
{
    ExecuteBound(db, "DELETE FROM VWALL_UNIT_INFO WHERE OID = ?;", wallId);
}

void DeleteWallProcessors(CppSQLite3DB& db, const std::string& wallId)
{
    ExecuteBound(db, "DELETE FROM VWALL_BHPROC_INFO WHERE OID = ?;", wallId);
}

void DeleteWallBoards(CppSQLite3DB& db, const std::string& wallId)
{
    ExecuteBound(db, "DELETE FROM VWALL_SIGBORADS WHERE WALL_ID = ?;", wallId);
}
