/*
 * Opens, prepares and closes the SQLite connection of a log store, and turns SQLite exceptions
 * into result codes plus one line on the debugger output.
 */
#include "core/logs/SQLiteManager.h"

bool CSQLiteManager::Open(const std::string& path)
{
    // Closing first lets Open be called again on a store that is already open.
    Close();
    path_ = path;
    try {
        db_.open(path);
        db_.setBusyTimeout(kBusyTimeoutMs);
        PrepareFile(db_);
        // opened_ is set only after PrepareFile returns, so an exception raised there leaves the
        // store closed.
        opened_ = true;
    } catch (const CppSQLite3Exception& error) {
        Close();
        OutputDebugString("log store " + path + " stays closed: " + error.what() + "\n");
    }
    return opened_;
}

void CSQLiteManager::Close()
{
    opened_ = false;
    try {
        db_.close();
    } catch (const CppSQLite3Exception&) {
        // The handle is released either way.
    }
}

void CSQLiteManager::PrepareFile(CppSQLite3DB&) {}

int CSQLiteManager::QueryInt(const std::string& sql, int& value)
{
    try {
        value = db_.execQuery(sql).getIntField(0);
        return 0;
    } catch (const CppSQLite3Exception& error) {
        // On an error, value is left unchanged.
        return ReportError(error);
    }
}

int CSQLiteManager::ReportError(const CppSQLite3Exception& error) const
{
    OutputDebugString(path_ + ": " + error.what() + "\n");
    return error.errorCode();
}
