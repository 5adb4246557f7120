#include "store/database/IdleConnections.h"

#include <sys/stat.h>

#include <algorithm>

std::optional<CIdleConnections::FILE_IDENTITY> CIdleConnections::Identify(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FILE_IDENTITY{status.st_dev, status.st_ino};
}

void CIdleConnections::CloseQuietly(CppSQLite3DB& db)
{
    try {
        db.close();
    } catch (const CppSQLite3Exception&) {
        // Nothing was pending on an idle connection; a connection to a file that is gone has nobody to report to.
    }
}

std::unique_ptr<CppSQLite3DB> CIdleConnections::Take(const std::string& path)
{
    const std::optional<FILE_IDENTITY> current = Identify(path);
    std::vector<KEPT> stale;
    std::unique_ptr<CppSQLite3DB> taken;
    {
        const std::lock_guard guard(lock_);
        while (!idle_.empty() && !taken) {
            KEPT kept = std::move(idle_.back());
            idle_.pop_back();
            if (current && kept.file == *current) {
                out_.emplace_back(kept.db.get(), kept.file);
                taken = std::move(kept.db);
            } else {
                stale.push_back(std::move(kept));
            }
        }
    }
    for (KEPT& kept : stale)
        CloseQuietly(*kept.db);
    return taken;
}

void CIdleConnections::Opened(const CppSQLite3DB& db, const std::string& path)
{
    // The path is looked at after SQLite opened its file: a file replaced in between is told by SQLite, which
    // compares the path with its own descriptor, and such a connection is not kept.
    const std::optional<FILE_IDENTITY> file = Identify(path);
    if (!file || db.FileHasMoved())
        return;
    const std::lock_guard guard(lock_);
    out_.emplace_back(&db, *file);
}

bool CIdleConnections::Keep(std::unique_ptr<CppSQLite3DB>& db)
{
    const std::lock_guard guard(lock_);
    const std::optional<FILE_IDENTITY> file = TakeNoted(*db);
    if (!file || !db->IsIdle() || idle_.size() >= kCapacity)
        return false;
    idle_.push_back({std::move(db), *file});
    return true;
}

void CIdleConnections::Drop(const CppSQLite3DB& db)
{
    const std::lock_guard guard(lock_);
    TakeNoted(db);
}

std::optional<CIdleConnections::FILE_IDENTITY> CIdleConnections::TakeNoted(const CppSQLite3DB& db)
{
    const auto noted = std::find_if(out_.begin(), out_.end(), [&](const auto& entry) { return entry.first == &db; });
    if (noted == out_.end())
        return std::nullopt;
    const FILE_IDENTITY file = noted->second;
    out_.erase(noted);
    return file;
}

void CIdleConnections::Clear()
{
    std::vector<KEPT> idle;
    {
        const std::lock_guard guard(lock_);
        idle.swap(idle_);
    }
    for (KEPT& kept : idle)
        CloseQuietly(*kept.db);
}
