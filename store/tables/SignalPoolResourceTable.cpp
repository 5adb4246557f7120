/*
 * Stores signal pools: the pool row in KOLM_SIGNALPOOL and its signal list through the
 * SignalPoolSignals helpers. Update and Insert each pair the row statement with a rewrite of the
 * list inside ChangeWithSideRows. Delete hands the list deletion to DeleteWithSideRows, so the
 * side rows follow every change of the row.
 */
#include "store/tables/SignalPoolResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/BoundStatement.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/SignalPoolSignals.h"
#include "store/tables/WholeResourceChange.h"

CSignalPoolResourceTable::CSignalPoolResourceTable() : CZOLTResourceTable(RT_SIGNALPOOL)
{
}

ZOLT_RESOURCE_PTR CSignalPoolResourceTable::ReadDetail(CppSQLite3DB& db, CppSQLite3Query& row)
{
    auto record = NewRecord<SIGNALPOOL_RESOURCE>(row);
    // Written with the pool, so read back with it: an edit of a read pool keeps its interval.
    record->milliseconds = row.getIntField(2);
    ReadPoolSignals(db, record->oid, record->signal);
    return record;
}

void CSignalPoolResourceTable::Update(CppSQLite3DB& db, const ZOLT_RESOURCE& resource, RESULT_STATUS& status,
    std::string& currentGroup)
{
    // Status starts as not changed, so a record that is not a SIGNALPOOL_RESOURCE returns without
    // touching the database.
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* pool = dynamic_cast<const SIGNALPOOL_RESOURCE*>(&resource);
    if (!pool)
        return;
    // The group is read before the change and reported to the caller; the UPDATE leaves GROUPID as
    // it is.
    ReadCurrentGroup(db, pool->oid, currentGroup);
    status = ChangeWithSideRows(
        db,
        [&] {
            return ExecuteBound(db, "UPDATE KOLM_SIGNALPOOL SET NAME = ?, MILLISECONDS = ? WHERE OID = ?;", pool->name,
                pool->milliseconds, pool->oid);
        },
        [&] { WritePoolSignals(db, pool->oid, pool->signal); });
}

// The user id is unused; the pool is filed under groupId.
void CSignalPoolResourceTable::Insert(CppSQLite3DB& db, std::string_view, std::string_view groupId,
    const ZOLT_RESOURCE& resource, RESULT_STATUS& status)
{
    status = ResDbStatus(RESDB_NOT_CHANGED);
    const auto* pool = dynamic_cast<const SIGNALPOOL_RESOURCE*>(&resource);
    if (!pool)
        return;
    status = ChangeWithSideRows(
        db,
        [&] {
            return ExecuteBound(db,
                "INSERT INTO KOLM_SIGNALPOOL (OID, NAME, MILLISECONDS, GROUPID) VALUES ( ?, ?, ?, ? );", pool->oid,
                pool->name, pool->milliseconds, groupId);
        },
        [&] { WritePoolSignals(db, pool->oid, pool->signal); });
}

void CSignalPoolResourceTable::Delete(CppSQLite3DB& db, std::string_view userId, const ZOLT_RESOURCE& resource,
    RESULT_STATUS& status, std::string& group, ZOLT_RESOURCE_LIST* furtherDeleted)
{
    DeleteWithSideRows(*this, db, userId, resource, status, group, furtherDeleted,
        [&] { DeletePoolSignals(db, resource.oid); });
}
