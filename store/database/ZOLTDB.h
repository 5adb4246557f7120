#pragma once

#include "core/host/HostExports.h"
#include "platform/CppSQLite3.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "store/database/IdleConnections.h"
#include "store/rows/AuxiliaryData.h"
#include "store/tables/ZOLTResourceTable.h"

#include <list>
#include <map>
#include <memory>
#include <set>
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

    // A connection to the existing file with the busy time-out set, or null: never creates a file. A connection
    // that an earlier operation closed is handed out again while Resource.db is still the same file.
    std::unique_ptr<CppSQLite3DB> OpenConnection() const;
    // Keeps a connection of OpenConnection without an open transaction for the next operation, else closes it.
    void CloseConnection(std::unique_ptr<CppSQLite3DB> db) const;
    // Closes the connections kept between operations: the next operations open their own.
    void CloseIdleConnections() const { idle_.Clear(); }
    // The busy time-out of the connections opened from now on (60000 ms unless set).
    void SetConnectionBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

    // The auxiliary tables. Each runs on the caller's connection or on one of its own; without one a read
    // answers 0x40001:0x1000 and a change 0x40001:0x1006. A database error answers 0x40001:0xFFFFFFFF; reads keep
    // what they read before it. Every change announces its success to the sibling platform.

    // The models with a UI description per type; for matrices first every model with a switch script.
    RESULT_STATUS ListXmlUiModels(CppSQLite3DB* db, const std::set<int>& types, MODEL_NAME_MAP& models);
    // The (model, document) pairs per type of the requested (type, model) pairs that have a description.
    RESULT_STATUS GetXmlUiRows(CppSQLite3DB* db, const TYPE_MODEL_LIST& requests, MODEL_XML_MAP& rows);
    void ReplaceXmlUi(CppSQLite3DB* db, int type, const std::string& model, const std::string& xml, RESULT_STATUS& status);
    void DeleteXmlUi(CppSQLite3DB* db, int type, const std::string& model, RESULT_STATUS& status);
    // In: the models wanted (first of each pair); out: the (model, script) pairs of those that have a script.
    RESULT_STATUS GetMatrixScripts(CppSQLite3DB* db, TEXT_PAIR_LIST& scripts);
    void ReplaceMatrixScript(CppSQLite3DB* db, const std::string& model, const std::string& script, RESULT_STATUS& status);
    void DeleteMatrixScript(CppSQLite3DB* db, const std::string& model, RESULT_STATUS& status);
    void ReplacePixelData(CppSQLite3DB* db, const std::string& oid, const std::string& data, RESULT_STATUS& status);
    // In: identifiers (first of each pair); out: the (identifier, data) rows whose identifier equals one of them,
    // or without the exact flag contains one of them.
    RESULT_STATUS GetPixelData(CppSQLite3DB* db, TEXT_PAIR_LIST& rows, bool exact);
    void DeletePixelData(CppSQLite3DB* db, const std::string& oid, RESULT_STATUS& status);
    // Stores the parameters as the file's document for the key and makes it the signal's file; an empty file
    // name is refused with 0x40001:0x1001.
    void StoreParamFile(CppSQLite3DB* db, const std::string& fileName, const std::string& signalId,
        const PARAM_FILE_KEY& key, const PARAM_LIST& params, RESULT_STATUS& status);
    // The parameters that apply to the signal on the key's device channel: from the given file, else the
    // signal's own file (whose name comes back), else with the use-default flag the default document.
    RESULT_STATUS GetParamXml(CppSQLite3DB* db, const std::string& signalId, const PARAM_FILE_KEY& key,
        std::string& fileName, PARAM_LIST& params);
    // Removes the file's documents and leaves every signal that used it without one.
    void RemoveParamFile(CppSQLite3DB* db, const std::string& fileName, RESULT_STATUS& status);
    // Every parameter file but the defaults.
    RESULT_STATUS ListParamFiles(CppSQLite3DB* db, std::list<std::string>& fileNames);

    const RYX_BRIDGE_FUNCTIONS& Bridge() const { return bridge_; }
    // Replaces what the last open found; a program without a sibling module sets fakes here.
    void SetBridgeFunctions(const RYX_BRIDGE_FUNCTIONS& bridge) { bridge_ = bridge; }

private:
    std::string path_;
    mutable CIdleConnections idle_;
    std::map<int, std::unique_ptr<CZOLTResourceTable>> tables_;
    RYX_BRIDGE_FUNCTIONS bridge_;
    int busyTimeoutMs_ = CPPSQLITE_DEFAULT_BUSY_TIMEOUT_MS;
};

// Commits the connection's transaction, closes and frees it; true when the commit held. A failed commit is
// rolled back by the close; commit and close errors go to the debugger output.
bool CommitAndClose(std::unique_ptr<CppSQLite3DB> db);
// Closes and frees a connection without a transaction of its own (keeping one of the database's own connections for
// the next operation); close errors go to the debugger output.
void CloseConnection(std::unique_ptr<CppSQLite3DB> db);
