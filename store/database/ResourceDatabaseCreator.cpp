#include "store/database/ResourceDatabaseCreator.h"

#include "platform/BoundStatement.h"
#include "platform/DebugOutput.h"
#include "platform/DefaultAdminPassword.h"
#include "platform/FileLock.h"
#include "platform/PasswordHash.h"
#include "platform/ReplaceFile.h"
#include "resources/SqlResource.h"
#include "store/rows/AdminAccount.h"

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

// A database is in place once a creator moved its finished file there. Only a broken creation of an earlier
// version leaves an empty Resource.db: it holds nothing and counts as missing.
bool HoldsDatabase(const std::string& databasePath)
{
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(databasePath, error);
    return !error && size != 0;
}

// Why a creator got no turn; errno still tells the lock file's failure.
std::string LockRefusal(const CFileWriterLock& lock)
{
    const std::string lockFileError = std::strerror(errno);
    if (lock.Target().empty())
        return "its symbolic links cannot be followed";
    if (lock.TargetIsFolder())
        return "its name is taken by a folder";
    return "its lock file cannot be made: " + lockFileError;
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
    // One creator at a time, in this process and in others: the rest wait here, then find the database in place
    // and use it. Behind a symbolic link the file is made where the link points, and creators through the link
    // and through its target take turns alike.
    const CFileWriterLock lock(databasePath);
    if (!lock.Locked()) {
        OutputDebugString(databasePath + " was not created: " + LockRefusal(lock) + "\n");
        return false;
    }
    const std::string& target = lock.Target();
    if (HoldsDatabase(target))
        return true;
    // Built under another name, so that a failure or a crash never leaves a Resource.db behind. What is found
    // under that name, or an empty Resource.db, was left by a creator that died: none holds the lock now.
    const std::string building = target + ".new";
    RemoveDatabaseFiles(building);
    if (std::error_code error; std::filesystem::file_size(target, error) == 0 && !error)
        std::filesystem::remove(target, error);
    std::string failure;
    try {
        CppSQLite3DB db;
        db.open(building);
        db.execDML("begin transaction;");
        db.execDML(script);
        SetAdminPassword(db);
        db.execDML("commit transaction;");
        db.close();
        if (MoveFileNoReplace(building, target))
            return true;
        if (errno != EEXIST)
            throw std::runtime_error(std::string("it cannot be moved into place: ") + std::strerror(errno));
        if (!HoldsDatabase(target))
            throw std::runtime_error("its name is taken by something that holds no database");
        // Put there by a program that does not take the lock: that one stays, this one goes.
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
    if (HoldsDatabase(databasePath)) {
        CheckResourceDatabase(databasePath);
        return;
    }
    std::string script;
    if (LoadSqlResource(script))
        CreateResourceDatabase(databasePath, script);
}
