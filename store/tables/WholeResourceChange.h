#pragma once

#include "platform/CppSQLite3.h"
#include "platform/ResultStatus.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/ResourceSavepoint.h"
#include "store/rows/TableErrors.h"
#include "store/tables/ZOLTResourceTable.h"

// A resource and its side rows change together or not at all, inside the caller's transaction.

// writeRow runs the main row's statement and answers the rows it changed; its error maps to the constraint
// status, and a row that is not there answers 0x1001. Only then writeSideRows runs; an error there answers
// 0xFFFFFFFF. Any failure undoes the main row too.
template <class WriteRow, class WriteSideRows>
RESULT_STATUS ChangeWithSideRows(CppSQLite3DB& db, WriteRow&& writeRow, WriteSideRows&& writeSideRows)
{
    try {
        CResourceSavepoint savepoint(db);
        RESULT_STATUS status;
        int changed = 0;
        GuardChange(status, [&] { changed = writeRow(); });
        if (status.Succeeded() && changed == 0)
            status = ResDbStatus(RESDB_NOT_CHANGED);
        if (status.Succeeded()) {
            writeSideRows();
            savepoint.Release();
        }
        return status;
    } catch (const std::exception& error) {
        return OperationFailure(error);
    }
}

// deleteSideRows first, then the resource's row by the base table's deletion, which sets the status; a failure
// of either undoes both.
template <class DeleteSideRows>
void DeleteWithSideRows(CZOLTResourceTable& table, CppSQLite3DB& db, std::string_view userId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted,
    DeleteSideRows&& deleteSideRows)
{
    try {
        CResourceSavepoint savepoint(db);
        deleteSideRows();
        table.CZOLTResourceTable::Delete(db, userId, resource, status, group, furtherDeleted);
        if (status.Succeeded())
            savepoint.Release();
    } catch (const std::exception& error) {
        status = OperationFailure(error);
    }
}
