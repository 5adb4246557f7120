/*
 * Creates the store's table in a newly opened file when sqlite_master lists no table of that name;
 * the name is bound as a value, not pasted into the query.
 */
#include "core/logs/LogTableStore.h"

void CLogTableStore::PrepareFile(CppSQLite3DB& db)
{
    CppSQLite3Statement find
        = CompileBound(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?;", table_.Name());
    if (find.execQuery().getIntField(0) == 0)
        db.execDML(table_.CreateSql());
}
