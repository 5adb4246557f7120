/*
 * Reads, rewrites and deletes the steps stored in SCHEME_EVENT under a plan's OID. The writer
 * clears the plan's rows and inserts one row per step with a single compiled statement. The reader
 * returns the steps ordered by rowid.
 */
#include "store/tables/SchemeEvents.h"

#include "model/vocabulary/Vocabulary.h"
#include "platform/BoundStatement.h"
#include "store/rows/TableErrors.h"

void ReadSchemeEvents(CppSQLite3DB& db, const std::string& planId, std::list<PLAN_STEP>& steps)
{
    try {
        // The table has no key: its row order is the order of insertion.
        CppSQLite3Statement statement
            = CompileBound(db, "SELECT * FROM SCHEME_EVENT WHERE OID = ? ORDER BY rowid;", planId);
        for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow()) {
            if (query.fieldIsNull(3))
                continue;
            // Column 1 holds the action's name, turned back into its number with the same
            // PlanActionTable the writer uses; columns 2 and 3 are the milliseconds and the
            // resource id.
            steps.push_back(PLAN_STEP{static_cast<int>(PlanActionTable().GetValue(query.getStringField(1))),
                query.getIntField(2), query.getStringField(3)});
        }
    } catch (const std::exception& error) {
        ReportDatabaseError(error);
    }
}

void WriteSchemeEvents(CppSQLite3DB& db, const std::string& planId, const std::list<PLAN_STEP>& steps)
{
    // Deleting first makes the write a replacement rather than an append.
    DeleteSchemeEvents(db, planId);
    CppSQLite3Statement statement = db.compileStatement(
        "INSERT INTO SCHEME_EVENT (OID, TYPE, MILLISECONDS, RESOURCE_ID) VALUES ( ?, ?, ?, ? );");
    for (const PLAN_STEP& step : steps) {
        BindAll(statement, planId, PlanActionTable().GetName(static_cast<uint32_t>(step.action)), step.milliseconds,
            step.id);
        statement.execDML();
    }
}

void DeleteSchemeEvents(CppSQLite3DB& db, const std::string& planId)
{
    ExecuteBound(db, "DELETE FROM SCHEME_EVENT WHERE OID = ?;", planId);
}
