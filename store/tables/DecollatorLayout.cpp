/*
 * Reads and writes a decoder's split layout in two tables keyed by the device identifier. Each
 * output-port row is read first and, for each kept port, a nested query over its window rows
 * follows. Writing always deletes the whole layout first, then inserts the port rows and window
 * rows with two statements compiled once and rebound per row.
 */
#include "store/tables/DecollatorLayout.h"

#include "store/rows/EachRow.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Columns of "SELECT * FROM NDECOLLATOR" and of "SELECT * FROM NDECOLLATOR_WINDOW".
enum DecollatorColumn { DECOLLATOR_ROW = 1, DECOLLATOR_COLUMN, DECOLLATOR_OUTPORT };
// Window columns are numbered from index 2; the lower indices are not read.
enum DecollatorWindowColumn {
    DECOLLATOR_WINDOW_INPORT = 2,
    DECOLLATOR_WINDOW_LEFT,
    DECOLLATOR_WINDOW_TOP,
    DECOLLATOR_WINDOW_WIDTH,
    DECOLLATOR_WINDOW_HEIGHT
};

// -1 (also for NULL) marks a value that was never set.
bool AllKnown(std::initializer_list<int> values)
{
    // For example, {5, -1, 2} answers false and {5, 0, 2} answers true; an empty list answers
    // true.
    return std::none_of(values.begin(), values.end(), [](int value) { return value == -1; });
}

} // namespace

void ReadDecollatorLayout(CppSQLite3DB& db, const std::string& deviceId, std::list<DECOLLATOR_OUTPUT>& layout)
{
    const auto readRow = [&](CppSQLite3Query& row) {
        DECOLLATOR_OUTPUT output;
        // getIntField with a default turns NULL into -1, so NULL and a stored -1 are treated
        // alike.
        output.outport = row.getIntField(DECOLLATOR_OUTPORT, -1);
        output.row = row.getIntField(DECOLLATOR_ROW, -1);
        output.column = row.getIntField(DECOLLATOR_COLUMN, -1);
        // A skipped port is not queried for windows at all.
        if (!AllKnown({output.outport, output.row, output.column}))
            return;
        // Runs one windows query per kept port while the port query is still being stepped.
        ReadDecollatorWindows(db, deviceId, output.outport, output.window);
        layout.push_back(std::move(output));
    };
    ReadEachRow(readRow, db, "SELECT * FROM NDECOLLATOR WHERE OID = ? ORDER BY OUTPORT ASC;", deviceId);
}

void ReadDecollatorWindows(CppSQLite3DB& db, const std::string& deviceId, int outport,
    std::list<DECOLLATOR_WINDOW>& windows)
{
    const auto readRow = [&](CppSQLite3Query& row) {
        const DECOLLATOR_WINDOW window{row.getIntField(DECOLLATOR_WINDOW_INPORT, -1),
            WND_RECT{row.getIntField(DECOLLATOR_WINDOW_LEFT, -1), row.getIntField(DECOLLATOR_WINDOW_TOP, -1),
                row.getIntField(DECOLLATOR_WINDOW_WIDTH, -1), row.getIntField(DECOLLATOR_WINDOW_HEIGHT, -1)}};
        const WND_RECT& rect = window.wndrect;
        // For example, inport 3 with width -1 drops that one window but keeps the port's other
        // windows.
        if (AllKnown({window.inport, rect.left, rect.top, rect.width, rect.height}))
            windows.push_back(window);
    };
    ReadEachRow(readRow, db, "SELECT * FROM NDECOLLATOR_WINDOW WHERE OID = ? AND OUTPORT = ? ORDER BY INPORT ASC;",
        deviceId, outport);
}

void WriteDecollatorLayout(CppSQLite3DB& db, const std::string& deviceId, const std::list<DECOLLATOR_OUTPUT>& layout)
{
    // Clearing first means ports and windows absent from the new layout disappear, not only the
    // ones listed.
    DeleteDecollatorLayout(db, deviceId);
    CppSQLite3Statement port
        = db.compileStatement("INSERT INTO NDECOLLATOR (OID, ROW, COLUMN, OUTPORT) VALUES ( ?, ?, ?, ? );");
    CppSQLite3Statement window = db.compileStatement(
        "INSERT INTO NDECOLLATOR_WINDOW (OID, OUTPORT, INPORT, [LEFT], TOP, WIDTH, HEIGHT) VALUES ( ?, ?, ?, ?, ?, ?, ? );");
    for (const DECOLLATOR_OUTPUT& output : layout) {
        // Bound in the statement's column order: OID, ROW, COLUMN, OUTPORT.
        BindAll(port, deviceId, output.row, output.column, output.outport);
        port.execDML();
        for (const DECOLLATOR_WINDOW& shown : output.window) {
            const WND_RECT& rect = shown.wndrect;
            BindAll(window, deviceId, output.outport, shown.inport, rect.left, rect.top, rect.width, rect.height);
            window.execDML();
        }
    }
}

void DeleteDecollatorLayout(CppSQLite3DB& db, const std::string& deviceId)
{
    // Window rows are removed for every port of the device, not only the ports still present in
    // the port table.
    ExecuteBound(db, "DELETE FROM NDECOLLATOR WHERE OID = ?;", deviceId);
    ExecuteBound(db, "DELETE FROM NDECOLLATOR_WINDOW WHERE OID = ?;", deviceId);
}
