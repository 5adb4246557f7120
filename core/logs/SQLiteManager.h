#pragma once

#include "platform/BoundStatement.h"
#include "platform/CppSQLite3.h"
#include "platform/DebugOutput.h"

#include <string>

// The base of the log stores: one SQLite connection with a busy time-out of 60000 ms. A store that could not be
// opened stays closed.
class CSQLiteManager {
public:
    static constexpr int kBusyTimeoutMs = 60000;

    CSQLiteManager() = default;
    virtual ~CSQLiteManager() = default;
    CSQLiteManager(const CSQLiteManager&) = delete;
    CSQLiteManager& operator=(const CSQLiteManager&) = delete;

    // Opens the file and prepares it (see PrepareFile). A file that cannot be opened or prepared leaves the store
    // closed, with one line naming it on the debugger output. An open store is closed first.
    bool Open(const std::string& path);
    void Close();
    bool IsOpened() const { return opened_; }

    // Runs one statement with the values bound in order and answers SQLite's result code, 0 on success.
    // An error goes to the debugger output.
    template <class... Values>
    int Execute(const std::string& sql, const Values&... values);

protected:
    // Runs on a new connection; an error raised here keeps the store closed.
    virtual void PrepareFile(CppSQLite3DB& db);
    // Reads the first column of the first row as an integer; answers the result code as Execute does.
    int QueryInt(const std::string& sql, int& value);

private:
    int ReportError(const CppSQLite3Exception& error) const;

    CppSQLite3DB db_;
    bool opened_ = false;
    std::string path_;
};

template <class... Values>
int CSQLiteManager::Execute(const std::string& sql, const Values&... values)
{
    try {
        ExecuteBound(db_, sql, values...);
        return 0;
    } catch (const CppSQLite3Exception& error) {
        return ReportError(error);
    }
}
