/*
 * Maps exceptions caught by table operations to statuses and writes database errors to the
 * debugger output.
 */
#include "store/rows/TableErrors.h"

#include "platform/CppSQLite3.h"
#include "platform/DebugOutput.h"
#include "store/rows/ConstraintError.h"
#include "store/rows/ResDbStatus.h"

void ReportDatabaseError(const std::exception& error)
{
    // Only CppSQLite3Exception carries a database message; any other exception is ignored here.
    if (const auto* dbError = dynamic_cast<const CppSQLite3Exception*>(&error))
        OutputDebugString(std::string(dbError->errorMessage()) + "\n");
}

RESULT_STATUS OperationFailure(const std::exception& error)
{
    ReportDatabaseError(error);
    return ResDbStatus(RESDB_FAILED);
}

RESULT_STATUS ChangeFailure(const std::exception& error)
{
    // A database error is mapped through its text to a constraint status; any other exception
    // gives RESDB_FAILED without output.
    if (const auto* dbError = dynamic_cast<const CppSQLite3Exception*>(&error)) {
        ReportDatabaseError(error);
        return MapConstraintError(dbError->errorMessage());
    }
    return ResDbStatus(RESDB_FAILED);
}
