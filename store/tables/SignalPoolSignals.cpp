/*
 * Keeps a pool's signal list in SIGNALCIRCLELIST, one row per signal keyed by the pool's OID.
 */
#include "store/tables/SignalPoolSignals.h"

#include "platform/BoundStatement.h"
#include "store/rows/TableErrors.h"

void ReadPoolSignals(CppSQLite3DB& db, const std::string& poolId, std::list<std::string>& signals)
{
    try {
        CppSQLite3Statement statement = CompileBound(db, "SELECT SIGNAL_ID FROM SIGNALCIRCLELIST WHERE OID = ?;", poolId);
        for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow()) {
            // Null ids are skipped rather than read as empty text.
            if (!query.fieldIsNull(0))
                signals.push_back(query.getStringField(0));
        }
    } catch (const std::exception& error) {
        ReportDatabaseError(error);
    }
}

void WritePoolSignals(CppSQLite3DB& db, const std::string& poolId, const std::list<std::string>& signals)
{
    // Clearing first makes the write a replacement; the one compiled insert is rebound for each
    // signal.
    DeletePoolSignals(db, poolId);
    CppSQLite3Statement statement
        = db.compileStatement("INSERT INTO SIGNALCIRCLELIST (OID, SIGNAL_ID) VALUES ( ?, ? );");
    for (const std::string& signal : signals) {
        BindAll(statement, poolId, signal);
        statement.execDML();
    }
}

void DeletePoolSignals(CppSQLite3DB& db, const std::string& poolId)
{
    ExecuteBound(db, "DELETE FROM SIGNALCIRCLELIST WHERE OID = ?;", poolId);
}
