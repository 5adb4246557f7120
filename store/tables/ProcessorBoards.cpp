/*
 * Reads and writes a processor's boards in BHPROCESSOR_SIGBORADS. Display and backup boards are
 * full rows told apart by BORAD_TYPE. Collect boards are rows of type 'COLLECT' that carry only
 * the IP. DeleteProcessorBoards clears every type at once, so rewriting the boards means deleting
 * them and then inserting each list.
 */
#include "store/tables/ProcessorBoards.h"

#include "store/rows/EachRow.h"

namespace {

// Columns of "SELECT * FROM BHPROCESSOR_SIGBORADS".
constexpr int BOARD_IP = 1;

} // namespace

void ReadSignalBoard(CppSQLite3Query& row, int ipColumn, std::list<SIGNAL_BOARD>& boards)
{
    if (row.fieldIsNull(ipColumn))
        return;
    SIGNAL_BOARD& board = boards.emplace_back();
    board.ip = row.getStringField(ipColumn);
    board.slot = static_cast<unsigned int>(row.getIntField(ipColumn + 1));
    board.channel = static_cast<unsigned int>(row.getIntField(ipColumn + 2));
    // X and Y form the board's cube grid index.
    board.cube = GRID_INDEX{row.getIntField(ipColumn + 3), row.getIntField(ipColumn + 4)};
}

void ReadProcessorBoards(CppSQLite3DB& db, const std::string& processorId, std::list<SIGNAL_BOARD>& boards,
    const std::string& boardType)
{
    // The processor id and the board type bind, in that order, to the two placeholders.
    ReadEachRow([&](CppSQLite3Query& row) { ReadSignalBoard(row, BOARD_IP, boards); }, db,
        "SELECT * FROM BHPROCESSOR_SIGBORADS WHERE OID = ? AND BORAD_TYPE = ?;", processorId, boardType);
}

void ReadProcessorCollect(CppSQLite3DB& db, const std::string& processorId, std::list<std::string>& collect)
{
    const auto readRow = [&](CppSQLite3Query& row) {
        if (!row.fieldIsNull(0))
            collect.push_back(row.getStringField(0));
    };
    ReadEachRow(readRow, db, "SELECT IP FROM BHPROCESSOR_SIGBORADS WHERE OID = ? AND BORAD_TYPE = 'COLLECT';",
        processorId);
}

void DeleteProcessorBoards(CppSQLite3DB& db, const std::string& processorId)
{
    ExecuteBound(db, "DELETE FROM BHPROCESSOR_SIGBORADS WHERE OID = ?;", processorId);
}

void InsertProcessorBoards(CppSQLite3DB& db, const std::string& processorId, const std::list<SIGNAL_BOARD>& boards,
    const std::string& boardType)
{
    // Compiled once and rebound for each board.
    CppSQLite3Statement statement = db.compileStatement(
        "INSERT INTO BHPROCESSOR_SIGBORADS (OID, IP, SLOT, CHANNEL, X, Y, BORAD_TYPE) VALUES ( ?, ?, ?, ?, ?, ?, ? );");
    for (const SIGNAL_BOARD& board : boards) {
        BindAll(statement, processorId, board.ip, static_cast<int>(board.slot), static_cast<int>(board.channel),
            board.cube.x, board.cube.y, boardType);
        statement.execDML();
    }
}

void InsertProcessorCollect(CppSQLite3DB& db, const std::string& processorId, const std::list<std::string>& collect)
{
    // Collect rows store only the IP; SLOT, CHANNEL, X and Y are left out of the insert.
    CppSQLite3Statement statement
        = db.compileStatement("INSERT INTO BHPROCESSOR_SIGBORADS (OID, IP, BORAD_TYPE) VALUES ( ?, ?, 'COLLECT' );");
    for (const std::string& ip : collect) {
        BindAll(statement, processorId, ip);
        statement.execDML();
    }
}
