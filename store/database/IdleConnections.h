#pragma once

#include "platform/CppSQLite3.h"

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Connections that finished their operation, kept for the next ones on the same database file: a new connection
// reads the whole schema and every page afresh. A connection is handed out again only while its path still names
// the file it was opened on (the connection's own descriptor keeps that file's identity from being reused), so a
// replaced or deleted file is never served from an old connection. No
// descriptor of its own is opened here: closing one would drop the locks that SQLite holds on the file.
class CIdleConnections {
public:
    static constexpr size_t kCapacity = 4;

    CIdleConnections() = default;
    ~CIdleConnections() { Clear(); }
    CIdleConnections(const CIdleConnections&) = delete;
    CIdleConnections& operator=(const CIdleConnections&) = delete;

    // A kept connection to the file that the path names now, or null; stale ones are closed on the way.
    std::unique_ptr<CppSQLite3DB> Take(const std::string& path);
    // Notes the file that the path names as the one this connection was just opened on, unless SQLite finds that
    // the path names another file already.
    void Opened(const CppSQLite3DB& db, const std::string& path);
    // Keeps an idle connection (see CppSQLite3DB::IsIdle) whose file was noted; false leaves it to the caller to
    // close.
    bool Keep(std::unique_ptr<CppSQLite3DB>& db);
    // Forgets the file noted for a connection that the caller closes.
    void Drop(const CppSQLite3DB& db);
    // Closes every kept connection.
    void Clear();

private:
    struct FILE_IDENTITY {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FILE_IDENTITY&) const = default;
    };
    struct KEPT {
        std::unique_ptr<CppSQLite3DB> db;
        FILE_IDENTITY file;
    };

    static std::optional<FILE_IDENTITY> Identify(const std::string& path);
    // The file noted for the connection, no longer noted; the caller holds the lock.
    std::optional<FILE_IDENTITY> TakeNoted(const CppSQLite3DB& db);
    static void CloseQuietly(CppSQLite3DB& db);

    std::mutex lock_;
    std::vector<KEPT> idle_;
    // The files of the connections handed out, by connection.
    std::vector<std::pair<const CppSQLite3DB*, FILE_IDENTITY>> out_;
};
