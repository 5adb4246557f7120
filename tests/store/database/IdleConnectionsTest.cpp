/*
 * Tests CIdleConnections, which keeps finished connections to a database file for reuse. A
 * connection must be noted with Opened after it opens. Keep then takes it back only when it is
 * idle, and Take hands it out once for the same path. The tests cover reuse, files deleted or
 * replaced behind a kept connection, and connections that are busy, unnoted or dropped. They also
 * cover the capacity, Clear, and several threads taking and keeping at once.
 */
#include "store/database/IdleConnections.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

class IdleConnectionsTest : public ::testing::Test {
protected:
    // A database at the path holding one row with the value, made by its own connection.
    static void MakeDatabase(const std::string& path, int value)
    {
        // The maker closes when it goes out of scope, so the file is complete before a test opens
        // it.
        CppSQLite3DB maker;
        maker.open(path);
        maker.execDML("CREATE TABLE T (V INTEGER);");
        maker.execDML("INSERT INTO T VALUES (" + std::to_string(value) + ");");
    }

    std::unique_ptr<CppSQLite3DB> Open()
    {
        auto db = std::make_unique<CppSQLite3DB>();
        // ExistingOnly, so a missing file is not created here. The connection is then noted for
        // this path, as Keep requires.
        db->open(path, CppSQLite3OpenMode::ExistingOnly);
        idle.Opened(*db, path);
        return db;
    }

    static int Value(CppSQLite3DB& db) { return db.execQuery("SELECT V FROM T;").getIntField(0); }

    TempDir folder;
    const std::string path = folder.File("Resource.db");
    CIdleConnections idle;
};

TEST_F(IdleConnectionsTest, AKeptConnectionServesTheNextOperationOnTheSameFile)
{
    MakeDatabase(path, 1);
    std::unique_ptr<CppSQLite3DB> db = Open();
    CppSQLite3DB* const first = db.get();
    // Keep takes ownership on success and empties the caller's pointer.
    EXPECT_TRUE(idle.Keep(db));
    EXPECT_FALSE(db);
    std::unique_ptr<CppSQLite3DB> again = idle.Take(path);
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(Value(*again), 1);
    EXPECT_EQ(idle.Take(path), nullptr) << "it is handed out once";
}

TEST_F(IdleConnectionsTest, AReplacedOrDeletedFileIsNeverServedFromAnOldConnection)
{
    MakeDatabase(path, 1);
    std::unique_ptr<CppSQLite3DB> db = Open();
    ASSERT_TRUE(idle.Keep(db));
    // Once the file is removed, the kept connection is no longer served for that path.
    std::filesystem::remove(path);
    EXPECT_EQ(idle.Take(path), nullptr) << "deleted";

    MakeDatabase(path, 2);
    db = Open();
    ASSERT_TRUE(idle.Keep(db));
    // A new file at the same path must not be served by the connection to the removed one; a fresh
    // Open reads the new value 3.
    std::filesystem::remove(path);
    MakeDatabase(path, 3);
    EXPECT_EQ(idle.Take(path), nullptr) << "replaced";
    db = Open();
    EXPECT_EQ(Value(*db), 3);
}

// The file is replaced between SQLite's open and the note: the connection, on the earlier file, never serves the
// later one.
TEST_F(IdleConnectionsTest, AFileReplacedAsItsConnectionOpenedIsNeverServedFromThatConnection)
{
    MakeDatabase(path, 1);
    auto db = std::make_unique<CppSQLite3DB>();
    db->open(path, CppSQLite3OpenMode::ExistingOnly);
    const std::string replacement = folder.File("replacement.db");
    MakeDatabase(replacement, 2);
    std::filesystem::rename(replacement, path);

    // Noting happens after the rename, so the note must not tie this connection to the file now at
    // the path.
    idle.Opened(*db, path);
    EXPECT_EQ(Value(*db), 1) << "the connection is on the earlier file";
    EXPECT_FALSE(idle.Keep(db)) << "not noted, so not kept";
    EXPECT_EQ(idle.Take(path), nullptr);
}

TEST_F(IdleConnectionsTest, OnlyIdleAndNotedConnectionsAreKept)
{
    MakeDatabase(path, 1);
    std::unique_ptr<CppSQLite3DB> busy = Open();
    // An open transaction makes the connection busy; Keep refuses and leaves ownership with the
    // caller.
    busy->execDML("begin transaction;");
    EXPECT_FALSE(idle.Keep(busy));
    ASSERT_TRUE(busy) << "the caller closes it, which rolls the transaction back";
    busy->close();

    std::unique_ptr<CppSQLite3DB> reading = Open();
    reading->execDML("INSERT INTO T VALUES (2);");
    {
        // The query lives in this block so it is finished before close.
        CppSQLite3Query rows = reading->execQuery("SELECT V FROM T;");
        ASSERT_FALSE(rows.eof());
        EXPECT_FALSE(idle.Keep(reading)) << "a query part-way through its rows holds a read lock";
    }
    reading->close();

    // Opened without idle.Opened, so it was never noted.
    auto unnoted = std::make_unique<CppSQLite3DB>();
    unnoted->open(path, CppSQLite3OpenMode::ExistingOnly);
    EXPECT_FALSE(idle.Keep(unnoted));

    std::unique_ptr<CppSQLite3DB> dropped = Open();
    // Drop forgets the note, so the connection is treated like an unnoted one.
    idle.Drop(*dropped);
    EXPECT_FALSE(idle.Keep(dropped)) << "a dropped connection is no longer noted";
    EXPECT_EQ(idle.Take(path), nullptr);
}

TEST_F(IdleConnectionsTest, AtMostAFewAreKeptAndClearClosesThem)
{
    MakeDatabase(path, 1);
    std::vector<std::unique_ptr<CppSQLite3DB>> open;
    // One more than capacity: the last Keep is refused, and that connection stays in the vector.
    for (size_t i = 0; i <= CIdleConnections::kCapacity; ++i)
        open.push_back(Open());
    size_t kept = 0;
    for (std::unique_ptr<CppSQLite3DB>& db : open)
        kept += idle.Keep(db) ? 1 : 0;
    EXPECT_EQ(kept, CIdleConnections::kCapacity);
    // After Clear nothing is served.
    idle.Clear();
    EXPECT_EQ(idle.Take(path), nullptr);
}

// Request threads take, use and give back connections at once while the database is released now and then
// (scripts/test-tsan runs this under ThreadSanitizer).
TEST_F(IdleConnectionsTest, ThreadsTakingAndKeepingConnectionsAtOnceEachGetAConnectionOfTheirOwn)
{
    MakeDatabase(path, 1);
    constexpr int kThreads = 4;
    constexpr int kRounds = 100;
    std::atomic<int> wrong{0};
    std::atomic<int> shared{0};
    std::mutex inUseLock;
    std::set<const CppSQLite3DB*> inUse;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                // Thread 0 clears the pool every tenth round, closing kept connections while the
                // others are taking and keeping.
                if (t == 0 && round % 10 == 0)
                    idle.Clear();
                std::unique_ptr<CppSQLite3DB> db = idle.Take(path);
                if (!db)
                    db = Open();
                {
                    const std::lock_guard guard(inUseLock);
                    // A pointer already in the set means another thread holds the same connection
                    // right now.
                    shared += inUse.insert(db.get()).second ? 0 : 1;
                }
                wrong += Value(*db) == 1 ? 0 : 1;
                {
                    const std::lock_guard guard(inUseLock);
                    inUse.erase(db.get());
                }
                // A refused connection is closed here, since the caller still owns it.
                if (!idle.Keep(db))
                    db.reset();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(shared, 0) << "a connection was handed to two threads at once";
}

} // namespace
