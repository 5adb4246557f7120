/*
 * Fills entries 0 to 8, 22 and 40 of the database's function table and assembles the whole table.
 * Most of these entries do nothing or answer nothing. The work lies in opening the database and in
 * entries 7 and 8, which hand out a connection inside a transaction and take it back.
 */
#include "store/database/ZOLTDB.h"
#include "store/provider/ResDbEntries.h"
#include "store/rows/ResDbStatus.h"

namespace {

RESULT_STATUS Open()
{
    return CZOLTDB::GetInstance().Open();
}

RESULT_STATUS Release()
{
    // A released database keeps no connection open on its file.
    CZOLTDB::GetInstance().CloseIdleConnections();
    return ResDbStatus(RESDB_OK);
}

const char* Name(const RESDB_FUNCTIONS*)
{
    return nullptr;
}

void* Spare3()
{
    return nullptr;
}

void ExternalServerAdded(const ZOLT_RESOURCE_PTR&)
{
}

void ExternalServerModified(const ZOLT_RESOURCE_PTR&, bool&)
{
}

void ExternalServerDeleted(const ZOLT_RESOURCE_PTR&)
{
}

CppSQLite3DB* OpenTransaction()
{
    // Ownership leaves the smart pointer only after the transaction has begun; the caller must
    // pass the pointer to entry 8, which frees it.
    std::unique_ptr<CppSQLite3DB> db = CZOLTDB::GetInstance().OpenConnection();
    if (!db)
        return nullptr;
    db->BeginTransaction();
    return db.release();
}

bool CommitTransaction(CppSQLite3DB* db)
{
    // The pointer is taken back into a unique_ptr, so it is freed whatever the commit answers;
    // null has nothing to commit and counts as held.
    return !db || CommitAndClose(std::unique_ptr<CppSQLite3DB>(db));
}

void Spare22()
{
}

RESULT_STATUS Spare40()
{
    return RESULT_STATUS();
}

} // namespace

void FillConnectionEntries(RESDB_FUNCTIONS& table)
{
    table.Open = &Open;
    table.Release = &Release;
    table.Name = &Name;
    table.Spare3 = &Spare3;
    table.ExternalServerAdded = &ExternalServerAdded;
    table.ExternalServerModified = &ExternalServerModified;
    table.ExternalServerDeleted = &ExternalServerDeleted;
    table.OpenConnection = &OpenTransaction;
    table.CloseConnection = &CommitTransaction;
    table.Spare22 = &Spare22;
    table.Spare40 = &Spare40;
}

RESDB_FUNCTIONS ResourceDatabaseFunctions()
{
    RESDB_FUNCTIONS table;
    // The four fills set separate entries, so their order does not matter; Lookup and module keep
    // their null defaults.
    FillConnectionEntries(table);
    FillReadEntries(table);
    FillChangeEntries(table);
    FillAuxiliaryEntries(table);
    return table;
}
