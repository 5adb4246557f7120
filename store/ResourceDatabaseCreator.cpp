#include "store/ResourceDatabaseCreator.h"

#include "platform/BoundStatement.h"
#include "platform/DebugOutput.h"
#include "platform/DefaultAdminPassword.h"
#include "platform/PasswordHash.h"
#include "platform/ReplaceFile.h"
#include "resources/SqlResource.h"
#include "store/AdminAccount.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace {

void RemoveDatabaseFiles(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
    std::filesystem::remove(path + "-journal", error);
}

void SetAdminPassword(CppSQLite3DB& db)
{
    CppSQLite3Statement statement = CompileBound(db, "UPDATE KOLM_CLIENT SET PASSWORD = ? WHERE OID = ?;",
        HashPassword(kDefaultAdminPassword), ADMIN_USER_OID);
    if (statement.execDML() != 1)
        throw std::runtime_error("the script made no administrator");
}

// Only a broken creation leaves an empty Resource.db: it holds nothing and counts as missing. It is moved aside
// before it goes, and a database that another process put in its place meanwhile is put back.
bool DropEmptyDatabase(const std::string& databasePath)
{
    std::error_code error;
    if (std::filesystem::file_size(databasePath, error) != 0 || error)
        return false;
    const std::string aside = databasePath + ".empty";
    std::filesystem::rename(databasePath, aside, error);
    if (error)
        return error == std::errc::no_such_file_or_directory;
    if (std::filesystem::file_size(aside, error) != 0 && !error) {
        MoveFileNoReplace(aside, databasePath);
        return false;
    }
    std::filesystem::remove(aside, error);
    return true;
}

// An existing file is only read: a second start must leave it as it is.
void CheckResourceDatabase(const std::string& databasePath)
{
    try {
        CppSQLite3DB db;
        db.open(databasePath);
        db.execQuery("SELECT count(*) FROM sqlite_master;");
    } catch (const CppSQLite3Exception& error) {
        OutputDebugString(databasePath + " cannot be opened: " + error.errorMessage() + "\n");
    }
}

} // namespace

bool CreateResourceDatabase(const std::string& databasePath, const std::string& script)
{
    // Built under another name, so that a failure or a crash never leaves a Resource.db behind.
    const std::string building = databasePath + ".new";
    RemoveDatabaseFiles(building);
    std::string failure;
    try {
        CppSQLite3DB db;
        db.open(building);
        db.execDML("begin transaction;");
        db.execDML(script);
        SetAdminPassword(db);
        db.execDML("commit transaction;");
        db.close();
        if (MoveFileNoReplace(building, databasePath))
            return true;
        if (errno != EEXIST)
            throw std::runtime_error(std::string("it cannot be moved into place: ") + std::strerror(errno));
        // Another process created it in the meantime: that one stays, this one goes.
        RemoveDatabaseFiles(building);
        OutputDebugString(databasePath + " was created by another process meanwhile; it is used as it is\n");
        return true;
    } catch (const CppSQLite3Exception& error) {
        failure = error.errorMessage();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    RemoveDatabaseFiles(building);
    OutputDebugString(databasePath + " was not created: " + failure + "\n");
    return false;
}

void PrepareResourceDatabase(const std::string& databasePath)
{
    std::error_code error;
    if (std::filesystem::exists(databasePath, error) && !DropEmptyDatabase(databasePath)) {
        CheckResourceDatabase(databasePath);
        return;
    }
    std::string script;
    if (LoadSqlResource(script))
        CreateResourceDatabase(databasePath, script);
}
