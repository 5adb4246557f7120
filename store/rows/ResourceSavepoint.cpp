/*
 * Wraps one named SQLite savepoint in an object. Construction sets it, Release keeps the changes,
 * and destruction without Release rolls them back.
 */
#include "store/rows/ResourceSavepoint.h"

#include "platform/CppSQLite3.h"
#include "platform/DebugOutput.h"

CResourceSavepoint::CResourceSavepoint(CppSQLite3DB& db) : db_(db)
{
    db_.execDML("SAVEPOINT resource_change;");
}

CResourceSavepoint::~CResourceSavepoint()
{
    if (!open_)
        return;
    try {
        // ROLLBACK TO keeps the savepoint on the stack, so the RELEASE is needed to remove it as
        // well.
        db_.execDML("ROLLBACK TO resource_change; RELEASE resource_change;");
    } catch (const CppSQLite3Exception& error) {
        OutputDebugString(std::string("resource change not undone: ") + error.errorMessage() + "\n");
    }
}

void CResourceSavepoint::Release()
{
    db_.execDML("RELEASE resource_change;");
    // Cleared only after RELEASE succeeds. If RELEASE throws, the destructor still rolls back.
    open_ = false;
}
