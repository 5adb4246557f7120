#pragma once

#include "platform/BoundStatement.h"
#include "store/rows/TableErrors.h"

#include <exception>
#include <string>

// Runs the query with the values bound and hands each row to readRow. A database error goes to the debugger
// output and ends the reading; what was read before it stays read.
template <class ReadRow, class... Values>
void ReadEachRow(ReadRow&& readRow, CppSQLite3DB& db, const std::string& sql, const Values&... values)
{
    try {
        CppSQLite3Statement statement = db.compileStatement(sql);
        BindAllInPlace(statement, values...);
        for (CppSQLite3Query query = statement.execQuery(); !query.eof(); query.nextRow())
            readRow(query);
    } catch (const std::exception& error) {
        ReportDatabaseError(error);
    }
}
