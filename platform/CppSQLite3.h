#pragma once

// A thin wrapper over SQLite with the class names and error texts of CppSQLite3.
// Text is UTF-8; parameters are bound by position, counted from 1.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
class CStatementCache;

// Errors raised by the wrapper itself rather than by SQLite.
inline constexpr int CPPSQLITE_ERROR = 1000;
// SQLite's default limit of host parameters; statements that bind many values chunk at this number.
inline constexpr int CPPSQLITE_MAX_PARAMETERS = 999;
inline constexpr int CPPSQLITE_DEFAULT_BUSY_TIMEOUT_MS = 60000;

class CppSQLite3Exception : public std::exception {
public:
    // The message reads "%s[%d]: %s": the error's name, its number and the given text.
    CppSQLite3Exception(int errorCode, std::string_view errorText);

    int errorCode() const { return errorCode_; }
    const char* errorMessage() const { return message_.c_str(); }
    const char* what() const noexcept override { return message_.c_str(); }

    static const char* errorCodeAsString(int errorCode);

private:
    int errorCode_;
    std::string message_;
};

// The rows of a query. A query made by the connection owns its compiled statement;
// one made by a CppSQLite3Statement borrows the statement's.
class CppSQLite3Query {
public:
    CppSQLite3Query() = default;
    CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool eof, bool ownsStatement);
    ~CppSQLite3Query();
    CppSQLite3Query(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query& operator=(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query(const CppSQLite3Query&) = delete;
    CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;

    int numFields() const;
    bool eof() const { return eof_; }
    void nextRow();

    // Never fails: NULL, a column the row does not have, or no row at all give the default.
    std::string getStringField(int field, std::string_view nullValue = "") const;
    // NULL gives the default; a column the row does not have raises "Invalid field index requested".
    int getIntField(int field, int nullValue = 0) const;
    bool fieldIsNull(int field) const;

    void finalize();

private:
    void checkField(int field) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    bool eof_ = true;
    bool ownsStatement_ = false;
};

// A compiled statement: bind, run, bind again and run again; bound values stay until replaced. One made by the
// connection goes back to the connection's cache when it is finalized, for the next compile of its text.
class CppSQLite3Statement {
public:
    CppSQLite3Statement() = default;
    CppSQLite3Statement(sqlite3* db, sqlite3_stmt* statement, std::shared_ptr<CStatementCache> cache = nullptr);
    ~CppSQLite3Statement();
    CppSQLite3Statement(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement& operator=(CppSQLite3Statement&& other) noexcept;
    CppSQLite3Statement(const CppSQLite3Statement&) = delete;
    CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;

    void bind(int param, std::string_view value);
    // Binds the text without a copy: it must stay unchanged until this statement is finalized or the
    // parameter bound again.
    void bindInPlace(int param, std::string_view value);
    void bind(int param, int value);
    // For unsigned 32-bit values, which an int would turn negative.
    void bind(int param, int64_t value);
    void bindNull(int param);

    // Runs a change and answers the number of rows it changed. Each run starts afresh with the bound values.
    int execDML();
    // The rows stay readable until the next bind, run or finalize of this statement.
    CppSQLite3Query execQuery();
    void finalize();

private:
    void checkStatement() const;
    void prepareBind();
    void prepareRun();
    void checkBind(int result) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    std::shared_ptr<CStatementCache> cache_;
    // Run since its last reset, so that the next bind resets it first.
    bool run_ = false;
};

// Whether an open may create a missing file.
enum class CppSQLite3OpenMode { CreateMissing, ExistingOnly };

// A connection. Every open registers the "StrCmpLogical" collation and sets the busy time-out.
class CppSQLite3DB {
public:
    CppSQLite3DB() = default;
    ~CppSQLite3DB();
    CppSQLite3DB(const CppSQLite3DB&) = delete;
    CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;

    // Opens the file, creating it when it is missing unless the mode says otherwise.
    void open(const std::string& file, CppSQLite3OpenMode mode = CppSQLite3OpenMode::CreateMissing);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    // Open, with no transaction begun and no statement part-way through its rows: it holds no lock on the file.
    bool IsIdle() const;
    // Whether the path it was opened with no longer names the file it has open (that file was replaced, moved or
    // deleted), as SQLite finds from its own descriptor; true when not open.
    bool FileHasMoved() const;

    // Runs one or more statements as a batch; answers the changed-row count of the last one. A single statement
    // is compiled once and kept, as compileStatement keeps its statements.
    int execDML(const std::string& sql);
    CppSQLite3Query execQuery(const std::string& sql);
    // A statement of a text compiled before on this connection, and no longer in use, is reused.
    CppSQLite3Statement compileStatement(std::string_view sql);

    void setBusyTimeout(int milliseconds);

    // open, answering false instead of raising.
    bool OpenLogical(const std::string& file, CppSQLite3OpenMode mode = CppSQLite3OpenMode::CreateMissing);
    // Run "begin transaction" and "commit transaction", ignoring every error.
    void BeginTransaction();
    void CommitTransaction();

private:
    void checkDB() const;
    sqlite3_stmt* compile(std::string_view sql);
    // The kept or newly compiled statement when the text is one statement, else null.
    sqlite3_stmt* singleStatement(const std::string& sql);

    sqlite3* db_ = nullptr;
    std::shared_ptr<CStatementCache> statements_;
    int busyTimeoutMs_ = CPPSQLITE_DEFAULT_BUSY_TIMEOUT_MS;
};

// The comparison of the collation "StrCmpLogical": natural order, letters without regard to case.
int StrCmpLogicalCollation(void* unused, int lengthA, const void* textA, int lengthB, const void* textB);
