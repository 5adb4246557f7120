/*
 * Keeps the resource database singleton: its path, one table object per resource type, the
 * connections reused through idle_, and the bridge functions looked up by symbol name in the
 * running program. Open must come first, because it sets the path that OpenConnection uses. Each
 * connection handed out is given back through CloseConnection or CommitAndClose, which either keep
 * it idle for the next operation or close it.
 */
#include "store/database/ZOLTDB.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "store/rows/ResDbStatus.h"
#include "store/rows/TableErrors.h"
#include "store/tables/ResourceTableFactory.h"

#include <dlfcn.h>

namespace {

template <class Function>
Function* Exported(const char* name)
{
    // RTLD_DEFAULT searches the program's global symbols; a name that nothing exports gives null.
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

// SQLite opens any file lazily: only a read shows whether it is a database, and this one must hold the groups.
bool IsResourceDatabase(CppSQLite3DB& db)
{
    try {
        // Asked at every connection's use, so the statement is kept with the connection's others.
        CppSQLite3Statement statement
            = db.compileStatement("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'KOLM_GROUP';");
        return statement.execQuery().getIntField(0) == 1;
    } catch (const std::exception& error) {
        // A failed read, such as on a file that is not SQLite, is reported and counts as not being
        // a resource database.
        ReportDatabaseError(error);
        return false;
    }
}

void CloseNow(CppSQLite3DB& db)
{
    try {
        db.close();
    } catch (const std::exception& error) {
        // Errors are reported, never thrown, so a close in an error path cannot throw again.
        ReportDatabaseError(error);
    }
}

GROUP_RESOURCE RootGroupOf(const CZOLTResourceTable& table)
{
    GROUP_RESOURCE root;
    root.oid = table.RootGroup();
    root.type = RT_GROUP;
    root.name = table.TableName();
    root.leaf = table.Type();
    return root;
}

} // namespace

std::string CZOLTDB::DatabasePath()
{
    auto* workPath = Exported<GetKOLMWorkPathFunc>(kGetKOLMWorkPathExport);
    const char* folder = workPath ? workPath() : nullptr;
    // The folder is joined without a separator, so it must end in one: "/w/" gives
    // "/w/Resource.db".
    return folder ? std::string(folder) + "Resource.db" : "./Resource.db";
}

RESULT_STATUS CZOLTDB::Open()
{
    // Dropped before path_ changes, so no connection to an earlier file is handed out.
    CloseIdleConnections();
    path_ = DatabasePath();
    std::unique_ptr<CppSQLite3DB> db = OpenConnection();
    // On this early return, tables_ and bridge_ keep whatever they held before.
    if (!db)
        return ResDbStatus(RESDB_NOT_SUPPORTED);

    // Made first, since the root group row of every other type is written through it.
    tables_[RT_GROUP] = CreateResourceTable(RT_GROUP);
    CZOLTResourceTable& groups = *tables_[RT_GROUP];
    db->BeginTransaction();
    for (const uint32_t code : ResourceTypeTable().Values()) {
        const int type = static_cast<int>(code);
        if (type == RT_NOTSUPPORTED || type == RT_GROUP)
            continue;
        std::unique_ptr<CZOLTResourceTable>& table = tables_[type];
        table = CreateResourceTable(type);
        // Types without a root id of their own share the row "RT_NOTSUPPORTED": the last of them stays.
        RESULT_STATUS ignored;
        // The status is ignored, so a failed row neither stops the loop nor fails Open.
        groups.Replace(*db, "", RootGroupOf(*table), ignored);
    }
    // The commit's result is dropped; Open answers OK either way.
    CommitAndClose(std::move(db));

    bridge_.registerRecv = Exported<ZOLT2RYXRegisterFunc>(kZOLT2RYXRegisterRecvFuncExport);
    bridge_.registerSend = Exported<ZOLT2RYXRegisterFunc>(kZOLT2RYXRegisterSendFuncExport);
    bridge_.sendData = Exported<ZOLT2RYXSendDataFunc>(kZOLT2RYXSendDataExport);
    bridge_.isNormal = Exported<ZOLT2RYXIsNormalFunc>(kZOLT2RYXIsNormalExport);
    return ResDbStatus(RESDB_OK);
}

CZOLTResourceTable& CZOLTDB::GetTable(int type)
{
    const auto found = tables_.find(type);
    if (found != tables_.end())
        return *found->second;
    // One object shared by every unknown type and every caller.
    static CZOLTResourceTable unknown(RT_NOTSUPPORTED);
    return unknown;
}

bool CZOLTDB::HasStoredTable(int type)
{
    return HasResourceTableClass(type);
}

std::unique_ptr<CppSQLite3DB> CZOLTDB::OpenConnection() const
{
    std::unique_ptr<CppSQLite3DB> db = idle_.Take(path_);
    if (!db) {
        db = std::make_unique<CppSQLite3DB>();
        // SQLite would otherwise create an empty file, which the start-up's creation then never replaces.
        if (!db->OpenLogical(path_, CppSQLite3OpenMode::ExistingOnly))
            return nullptr;
        idle_.Opened(*db, path_);
    }
    // Set at every hand-out, so a new time-out also reaches reused connections.
    db->setBusyTimeout(busyTimeoutMs_);
    if (!IsResourceDatabase(*db)) {
        // Forgotten by idle_ before closing, so it is never handed out again.
        idle_.Drop(*db);
        CloseNow(*db);
        return nullptr;
    }
    return db;
}

void CZOLTDB::CloseConnection(std::unique_ptr<CppSQLite3DB> db) const
{
    // Only a connection that idle_ refuses to keep is closed here.
    if (!idle_.Keep(db))
        CloseNow(*db);
}

bool CommitAndClose(std::unique_ptr<CppSQLite3DB> db)
{
    bool committed = false;
    try {
        db->execDML("commit transaction;");
        committed = true;
    } catch (const std::exception& error) {
        // A failed commit is reported, and the connection is still given back.
        ReportDatabaseError(error);
    }
    CloseConnection(std::move(db));
    return committed;
}

void CloseConnection(std::unique_ptr<CppSQLite3DB> db)
{
    CZOLTDB::GetInstance().CloseConnection(std::move(db));
}
