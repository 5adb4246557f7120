/*
 * Tests OpenLogStores and the warning and event store singletons against files in a temporary
 * folder. Opening a fresh folder creates each file with its one table. Reopening an existing log
 * keeps its rows and prints nothing. A corrupt file, or a folder in the file's place, leaves the
 * store closed after one debug line. Each test closes what it opened, because both stores are
 * process-wide singletons shared with later tests.
 */
#include "core/logs/EventManager.h"
#include "core/logs/LogStores.h"
#include "core/logs/WarnManager.h"
#include "support/CapturedDebugOutput.h"
#include "support/RawSqlite.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(LogStores, BothOpenInTheWorkPathWithTheirTables)
{
    TempDir folder;
    OpenLogStores(folder.Folder());
    EXPECT_TRUE(CWarnManager::GetInstance().IsOpened());
    EXPECT_TRUE(CEventManager::GetInstance().IsOpened());
    // The schema is read back from sqlite_master. RecIndex INTEGER PRIMARY KEY is the last column,
    // and warnTable lists MsgId before MsgCode, the reverse of eventTable.
    EXPECT_EQ(RawColumn(folder.File("warn.sql"), "SELECT sql FROM sqlite_master;"),
        std::vector<std::string>{"CREATE TABLE warnTable(MsgTime varchar not null, DeviceName varchar, "
                                 "DeviceType unsigned char, Slot unsigned int, MsgId unsigned int, MsgCode unsigned "
                                 "int, MsgDescb varchar, ExtContent varchar, MsgLevel unsigned int, MsgType unsigned "
                                 "int, MsgStatus unsigned int, UserType unsigned int, RecIndex INTEGER PRIMARY KEY)"});
    EXPECT_EQ(RawColumn(folder.File("event.sql"), "SELECT sql FROM sqlite_master;"),
        std::vector<std::string>{"CREATE TABLE eventTable(MsgTime varchar not null, DeviceName varchar, "
                                 "DeviceType unsigned char, Slot unsigned int, MsgCode unsigned int, MsgId unsigned "
                                 "int, ExptType unsigned int, MsgDescb varchar, ExtContent varchar, RecIndex INTEGER "
                                 "PRIMARY KEY)"});
    CWarnManager::GetInstance().Close();
    CEventManager::GetInstance().Close();
}

TEST(LogStores, AnExistingLogKeepsItsRowsAndItsTable)
{
    TempDir folder;
    CWarnManager& store = CWarnManager::GetInstance();
    ASSERT_TRUE(store.Open(folder.File("warn.sql")));
    ASSERT_TRUE(store.Insert(WARN_INFO{}));
    CapturedDebugOutput debug;
    // Opening the file a second time must neither print anything nor rebuild the table.
    ASSERT_TRUE(store.Open(folder.File("warn.sql")));
    EXPECT_EQ(RawColumn(folder.File("warn.sql"), "SELECT COUNT(*) FROM warnTable;"), std::vector<std::string>{"1"});
    EXPECT_EQ(debug.Text(), "");
    // CreateTable answers false when the table already exists.
    EXPECT_FALSE(store.CreateTable()) << "the table is there already";
    store.Close();
}

TEST(LogStores, AFileThatIsNoDatabaseOrAFolderInTheWayLeavesTheStoreClosedWithOneLine)
{
    TempDir folder;
    WriteFileBytes(folder.File("warn.sql"), "not a database, and it stays as it is");
    std::filesystem::create_directory(folder.File("event.sql"));
    CapturedDebugOutput debug;

    OpenLogStores(folder.Folder());

    EXPECT_FALSE(CWarnManager::GetInstance().IsOpened());
    EXPECT_FALSE(CEventManager::GetInstance().IsOpened());
    const std::string text = debug.Text();
    EXPECT_EQ(debug.LinesWith(folder.File("warn.sql")), 1u) << text;
    EXPECT_EQ(debug.LinesWith(folder.File("event.sql")), 1u) << text;
    // The bytes are unchanged, so a failed open never overwrites a file that is not a database.
    EXPECT_EQ(ReadFileBytes(folder.File("warn.sql")), "not a database, and it stays as it is");
    EXPECT_FALSE(CWarnManager::GetInstance().Insert(WARN_INFO{}));
    EXPECT_FALSE(CEventManager::GetInstance().Insert(EVENT_INFO{}));
    // Insert on a closed store answers false and adds no debug output.
    EXPECT_EQ(debug.Text(), text) << "a closed store's insert says nothing";
}
