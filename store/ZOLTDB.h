#pragma once

#include "core/HostExports.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "store/CppSQLite3.h"
#include "store/ZOLTResourceTable.h"

#include <map>
#include <memory>
#include <string>

// The sibling platform's functions, found by name when the database opens; null where the program has none.
struct RYX_BRIDGE_FUNCTIONS {
    ZOLT2RYXRegisterFunc* registerRecv = nullptr;
    ZOLT2RYXRegisterFunc* registerSend = nullptr;
    ZOLT2RYXSendDataFunc* sendData = nullptr;
    ZOLT2RYXIsNormalFunc* isNormal = nullptr;
};

// The resource database behind the provider functions: the path of Resource.db, one table object per resource
// type, the connections, and the sibling platform's send and state functions for the change documents.
class CZOLTDB : public CSingleton<CZOLTDB> {
public:
    virtual ~CZOLTDB() = default;

    // Works out the path, rewrites the root group of every resource type in one transaction and finds the
    // bridge functions. A missing file, or one that is no resource database, answers 0x40001:0x1000 untouched.
    RESULT_STATUS Open();
    // The work path that the program exports followed by "Resource.db"; "./Resource.db" without the export.
    static std::string DatabasePath();
    const std::string& Path() const { return path_; }

    // The table object of the type; one shared base object of type 0 for a type that has none.
    CZOLTResourceTable& GetTable(int type);
    // False for the types whose table is not in the file; the entries answer them without SQL.
    static bool HasStoredTable(int type);

    // A connection to the existing file with the busy time-out set, or null: never creates a file.
    std::unique_ptr<CppSQLite3DB> OpenConnection() const;
    // The busy time-out of the connections opened from now on (60000 ms unless set).
    void SetConnectionBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

    const RYX_BRIDGE_FUNCTIONS& Bridge() const { return bridge_; }
    // Replaces what the last open found; a program without a sibling module sets fakes here.
    void SetBridgeFunctions(const RYX_BRIDGE_FUNCTIONS& bridge) { bridge_ = bridge; }

private:
    std::string path_;
    std::map<int, std::unique_ptr<CZOLTResourceTable>> tables_;
    RYX_BRIDGE_FUNCTIONS bridge_;
    int busyTimeoutMs_ = CPPSQLITE_DEFAULT_BUSY_TIMEOUT_MS;
};

// Commits the connection's transaction, closes and frees it; true when the commit held. A failed commit is
// rolled back by the close; commit and close errors go to the debugger output.
bool CommitAndClose(std::unique_ptr<CppSQLite3DB> db);
// Closes and frees a connection without a transaction of its own; close errors go to the debugger output.
void CloseConnection(std::unique_ptr<CppSQLite3DB> db);
