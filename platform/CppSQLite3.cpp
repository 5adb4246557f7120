/*
 * Wraps the SQLite C interface in three owning classes and one exception type. CppSQLite3DB owns
 * the connection and a statement cache that it shares with the statements it hands out.
 * compileStatement takes a kept statement for the same text or compiles a new one, and a
 * CppSQLite3Statement gives its handle back to that cache when it is finalized. Running a
 * statement's query yields a CppSQLite3Query that borrows the handle, while
 * CppSQLite3DB::execQuery yields one that owns a freshly compiled handle. Every SQLite failure is
 * thrown as a CppSQLite3Exception that carries the code and the connection's message.
 */
#include "platform/CppSQLite3.h"

#include "platform/Text.h"
#include "platform/StatementCache.h"

#include <sqlite3.h>

#include <utility>

namespace {

[[noreturn]] void ThrowLastError(sqlite3* db, int errorCode)
{
    throw CppSQLite3Exception(errorCode, db ? sqlite3_errmsg(db) : "");
}

// SQLite binds NULL for a null data pointer, which a default view has; empty text stays text.
const char* TextOrEmpty(std::string_view value)
{
    return value.data() ? value.data() : "";
}

} // namespace

// ---- CppSQLite3Exception ----

CppSQLite3Exception::CppSQLite3Exception(int errorCode, std::string_view errorText) : errorCode_(errorCode)
{
    // For example, code 5 with the text "database is locked" reads "SQLITE_BUSY[5]: database is
    // locked".
    message_ = std::string(errorCodeAsString(errorCode)) + "[" + std::to_string(errorCode) + "]: ";
    message_ += errorText;
}

const char* CppSQLite3Exception::errorCodeAsString(int errorCode)
{
    // Matches exact values only, so an extended result code, which differs from its primary code,
    // reads UNKNOWN_ERROR.
    switch (errorCode) {
    case SQLITE_OK: return "SQLITE_OK";
    case SQLITE_ERROR: return "SQLITE_ERROR";
    case SQLITE_INTERNAL: return "SQLITE_INTERNAL";
    case SQLITE_PERM: return "SQLITE_PERM";
    case SQLITE_ABORT: return "SQLITE_ABORT";
    case SQLITE_BUSY: return "SQLITE_BUSY";
    case SQLITE_LOCKED: return "SQLITE_LOCKED";
    case SQLITE_NOMEM: return "SQLITE_NOMEM";
    case SQLITE_READONLY: return "SQLITE_READONLY";
    case SQLITE_INTERRUPT: return "SQLITE_INTERRUPT";
    case SQLITE_IOERR: return "SQLITE_IOERR";
    case SQLITE_CORRUPT: return "SQLITE_CORRUPT";
    case SQLITE_NOTFOUND: return "SQLITE_NOTFOUND";
    case SQLITE_FULL: return "SQLITE_FULL";
    case SQLITE_CANTOPEN: return "SQLITE_CANTOPEN";
    case SQLITE_PROTOCOL: return "SQLITE_PROTOCOL";
    case SQLITE_EMPTY: return "SQLITE_EMPTY";
    case SQLITE_SCHEMA: return "SQLITE_SCHEMA";
    case SQLITE_TOOBIG: return "SQLITE_TOOBIG";
    case SQLITE_CONSTRAINT: return "SQLITE_CONSTRAINT";
    case SQLITE_MISMATCH: return "SQLITE_MISMATCH";
    case SQLITE_MISUSE: return "SQLITE_MISUSE";
    case SQLITE_NOLFS: return "SQLITE_NOLFS";
    case SQLITE_AUTH: return "SQLITE_AUTH";
    case SQLITE_FORMAT: return "SQLITE_FORMAT";
    case SQLITE_RANGE: return "SQLITE_RANGE";
    case SQLITE_NOTADB: return "SQLITE_NOTADB";
    case SQLITE_ROW: return "SQLITE_ROW";
    case SQLITE_DONE: return "SQLITE_DONE";
    case CPPSQLITE_ERROR: return "CPPSQLITE_ERROR";
    default: return "UNKNOWN_ERROR";
    }
}

// ---- CppSQLite3Query ----

CppSQLite3Query::CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool eof, bool ownsStatement)
    : db_(db), statement_(statement), eof_(eof), ownsStatement_(ownsStatement)
{
}

CppSQLite3Query::~CppSQLite3Query()
{
    finalize();
}

// The source is left with no statement, at its end and owning nothing, so its destructor finalizes
// nothing.
CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      statement_(std::exchange(other.statement_, nullptr)),
      eof_(std::exchange(other.eof_, true)),
      ownsStatement_(std::exchange(other.ownsStatement_, false))
{
}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) noexcept
{
    if (this != &other) {
        finalize();
        db_ = std::exchange(other.db_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
        eof_ = std::exchange(other.eof_, true);
        ownsStatement_ = std::exchange(other.ownsStatement_, false);
    }
    return *this;
}

int CppSQLite3Query::numFields() const
{
    return statement_ ? sqlite3_column_count(statement_) : 0;
}

void CppSQLite3Query::nextRow()
{
    if (!statement_)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        eof_ = false;
        return;
    }
    // Both SQLITE_DONE and a failure end the rows, so a caller that catches the error sees eof and
    // reads only null values.
    eof_ = true;
    if (result != SQLITE_DONE)
        ThrowLastError(db_, result);
}

std::string CppSQLite3Query::getStringField(int field, std::string_view nullValue) const
{
    // Unlike getIntField, a bad index answers nullValue instead of throwing.
    if (eof_ || field < 0 || field >= numFields())
        return std::string(nullValue);
    // NULL gives no text, so the column's type need not be asked first: each call takes the connection's lock.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, field));
    if (!text)
        return std::string(nullValue);
    // The length comes from sqlite3_column_bytes, asked after the text, so text that holds NUL
    // bytes keeps its full length.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, field)));
}

int CppSQLite3Query::getIntField(int field, int nullValue) const
{
    checkField(field);
    // A row past the end reads as NULL, but an index outside the columns still throws first.
    if (eof_ || sqlite3_column_type(statement_, field) == SQLITE_NULL)
        return nullValue;
    return sqlite3_column_int(statement_, field);
}

bool CppSQLite3Query::fieldIsNull(int field) const
{
    checkField(field);
    return eof_ || sqlite3_column_type(statement_, field) == SQLITE_NULL;
}

void CppSQLite3Query::finalize()
{
    // A borrowed statement stays with its CppSQLite3Statement, which resets it before the next run.
    if (statement_ && ownsStatement_)
        sqlite3_finalize(statement_);
    statement_ = nullptr;
    eof_ = true;
}

void CppSQLite3Query::checkField(int field) const
{
    if (field < 0 || field >= numFields())
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
}

// ---- CppSQLite3Statement ----

CppSQLite3Statement::CppSQLite3Statement(sqlite3* db, sqlite3_stmt* statement, std::shared_ptr<CStatementCache> cache)
    : db_(db), statement_(statement), cache_(std::move(cache))
{
}

CppSQLite3Statement::~CppSQLite3Statement()
{
    finalize();
}

CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      statement_(std::exchange(other.statement_, nullptr)),
      cache_(std::move(other.cache_)),
      run_(std::exchange(other.run_, false))
{
}

CppSQLite3Statement& CppSQLite3Statement::operator=(CppSQLite3Statement&& other) noexcept
{
    if (this != &other) {
        finalize();
        db_ = std::exchange(other.db_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
        cache_ = std::move(other.cache_);
        run_ = std::exchange(other.run_, false);
    }
    return *this;
}

void CppSQLite3Statement::bind(int param, std::string_view value)
{
    prepareBind();
    // SQLITE_TRANSIENT makes SQLite copy the text before the call returns, so the view may die
    // straight after.
    checkBind(sqlite3_bind_text64(statement_, param, TextOrEmpty(value), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void CppSQLite3Statement::bindInPlace(int param, std::string_view value)
{
    prepareBind();
    // SQLITE_STATIC hands SQLite only the pointer, so the text must stay alive and unchanged
    // through every run that reads it.
    checkBind(sqlite3_bind_text64(statement_, param, TextOrEmpty(value), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void CppSQLite3Statement::bind(int param, int value)
{
    prepareBind();
    checkBind(sqlite3_bind_int(statement_, param, value));
}

void CppSQLite3Statement::bind(int param, int64_t value)
{
    prepareBind();
    checkBind(sqlite3_bind_int64(statement_, param, value));
}

void CppSQLite3Statement::bindNull(int param)
{
    prepareBind();
    checkBind(sqlite3_bind_null(statement_, param));
}

// Every run, and every bind after a run, starts with a reset, so a run that failed or stopped half-way is no
// hindrance.
int CppSQLite3Statement::execDML()
{
    prepareRun();
    // Steps past any rows the statement yields, so a statement that returns rows still runs to its
    // end.
    int result = sqlite3_step(statement_);
    while (result == SQLITE_ROW)
        result = sqlite3_step(statement_);
    if (result != SQLITE_DONE)
        ThrowLastError(db_, result);
    // sqlite3_changes counts the rows of the latest INSERT, UPDATE or DELETE on the connection, so
    // a statement that changes no rows itself reports that earlier count.
    return sqlite3_changes(db_);
}

CppSQLite3Query CppSQLite3Statement::execQuery()
{
    prepareRun();
    // The query borrows the handle and starts at its end until nextRow reads the first row.
    // Rerunning or rebinding this statement resets the handle under the query.
    CppSQLite3Query query(db_, statement_, true, false);
    query.nextRow();
    return query;
}

void CppSQLite3Statement::finalize()
{
    // A statement from a connection goes back to the shared cache for reuse; one without a cache
    // is finalized here.
    if (statement_ && cache_)
        cache_->Give(statement_);
    else if (statement_)
        sqlite3_finalize(statement_);
    statement_ = nullptr;
    // Dropping the share lets the cache go once the connection and all its statements have let go
    // of it.
    cache_.reset();
    run_ = false;
}

void CppSQLite3Statement::checkStatement() const
{
    if (!statement_)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
}

void CppSQLite3Statement::prepareBind()
{
    checkStatement();
    // SQLite binds only to a statement in its reset state, which a new or kept statement is in.
    if (run_)
        sqlite3_reset(statement_);
    // Only the first bind after a run resets, because run_ is false afterwards: binding parameters
    // 1 and 2 after a run costs one reset.
    run_ = false;
}

void CppSQLite3Statement::prepareRun()
{
    checkStatement();
    // A fresh or kept statement runs without a reset; from the second run on, the previous run is
    // reset away first.
    if (run_)
        sqlite3_reset(statement_);
    run_ = true;
}

void CppSQLite3Statement::checkBind(int result) const
{
    if (result != SQLITE_OK)
        ThrowLastError(db_, result);
}

// ---- CppSQLite3DB ----

CppSQLite3DB::~CppSQLite3DB()
{
    try {
        close();
    } catch (const CppSQLite3Exception&) {
        // The handle is gone either way; a destructor has nobody to tell.
    }
}

void CppSQLite3DB::open(const std::string& file, CppSQLite3OpenMode mode)
{
    close();
    sqlite3* db = nullptr;
    // Without CreateMissing, a missing file fails to open instead of being created.
    const int flags = SQLITE_OPEN_READWRITE | (mode == CppSQLite3OpenMode::CreateMissing ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (result != SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even on failure, so its message is taken before the
        // handle is closed; closing a null handle does nothing.
        const CppSQLite3Exception error(result, db ? sqlite3_errmsg(db) : "");
        sqlite3_close_v2(db);
        throw error;
    }
    // Registers the comparison function at the end of this file under the name StrCmpLogical, for
    // SQL on this connection that says COLLATE StrCmpLogical.
    const int collation
        = sqlite3_create_collation_v2(db, "StrCmpLogical", SQLITE_UTF8, nullptr, &StrCmpLogicalCollation, nullptr);
    if (collation != SQLITE_OK) {
        const CppSQLite3Exception error(collation, sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        throw error;
    }
    // Whole resource lists and their sorts stay in memory: with SQLite's default 2 MB a list of 10,000 detailed
    // rows spills its pages and sorts to temporary files and takes more than ten times as long as 1,000 rows.
    // The cache grows only as far as it is used.
    sqlite3_exec(db, "PRAGMA cache_size = -65536; PRAGMA temp_store = MEMORY;", nullptr, nullptr, nullptr);
    // The handle is stored only after the collation is registered, so a failed open leaves the
    // object closed.
    db_ = db;
    statements_ = std::make_shared<CStatementCache>();
    setBusyTimeout(busyTimeoutMs_);
}

void CppSQLite3DB::close()
{
    if (!db_)
        return;
    // Statements still in use are finalized when their owners let them go.
    statements_->Close();
    statements_.reset();
    // The _v2 close defers the release until the last statement of the connection is finalised.
    const int result = sqlite3_close_v2(db_);
    db_ = nullptr;
    if (result != SQLITE_OK)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Unable to close database");
}

int CppSQLite3DB::execDML(const std::string& sql)
{
    checkDB();
    // Text that is a single statement goes through the cache, so a repeated "begin transaction;"
    // is compiled once; any other text runs through sqlite3_exec.
    if (sqlite3_stmt* single = singleStatement(sql))
        return CppSQLite3Statement(db_, single, statements_).execDML();
    char* errorText = nullptr;
    const int result = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &errorText);
    if (result == SQLITE_OK)
        return sqlite3_changes(db_);
    const CppSQLite3Exception error(result, errorText ? errorText : "");
    // The message is copied into the exception before SQLite's buffer is freed.
    sqlite3_free(errorText);
    throw error;
}

CppSQLite3Query CppSQLite3DB::execQuery(const std::string& sql)
{
    // The query owns a handle compiled for it alone, which never enters the cache and is finalized
    // together with the query.
    CppSQLite3Query query(db_, compile(sql), true, true);
    query.nextRow();
    return query;
}

CppSQLite3Statement CppSQLite3DB::compileStatement(std::string_view sql)
{
    checkDB();
    sqlite3_stmt* statement = statements_->Take(sql);
    return CppSQLite3Statement(db_, statement ? statement : compile(sql), statements_);
}

bool CppSQLite3DB::FileHasMoved() const
{
    // Starts as moved, so a closed connection and a file control that fails both count as moved.
    int moved = 1;
    if (!db_ || sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK)
        return true;
    return moved != 0;
}

bool CppSQLite3DB::IsIdle() const
{
    // Autocommit off means a transaction is open; any statement still part-way through its steps
    // also makes the connection busy.
    if (!db_ || sqlite3_get_autocommit(db_) == 0)
        return false;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(db_, nullptr); statement;
         statement = sqlite3_next_stmt(db_, statement))
        if (sqlite3_stmt_busy(statement))
            return false;
    return true;
}

void CppSQLite3DB::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs_ = milliseconds;
    if (db_)
        sqlite3_busy_timeout(db_, milliseconds);
}

bool CppSQLite3DB::OpenLogical(const std::string& file, CppSQLite3OpenMode mode)
{
    try {
        open(file, mode);
        return true;
    } catch (const CppSQLite3Exception&) {
        return false;
    }
}

void CppSQLite3DB::BeginTransaction()
{
    try {
        execDML("begin transaction;");
    } catch (const CppSQLite3Exception&) {
        // A failed begin leaves every statement to commit on its own.
    }
}

void CppSQLite3DB::CommitTransaction()
{
    try {
        execDML("commit transaction;");
    } catch (const CppSQLite3Exception&) {
        // A failed commit leaves the transaction to SQLite, which rolls it back at close.
    }
}

void CppSQLite3DB::checkDB() const
{
    if (!db_)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
}

sqlite3_stmt* CppSQLite3DB::compile(std::string_view sql)
{
    checkDB();
    sqlite3_stmt* statement = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite that the statement will be kept and reused, as the
    // cache does.
    const int result = sqlite3_prepare_v3(
        db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (result != SQLITE_OK)
        ThrowLastError(db_, result);
    if (!statement)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
    return statement;
}

sqlite3_stmt* CppSQLite3DB::singleStatement(const std::string& sql)
{
    if (sqlite3_stmt* kept = statements_->Take(sql))
        return kept;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // A text that does not compile, or holds more than one statement, runs as a batch with the batch's errors.
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
            &tail)
        != SQLITE_OK)
        return nullptr;
    // Only blanks and semicolons may follow the first statement: "begin; commit;" leaves "
    // commit;" and so runs as a batch. A null statement, from text that holds no statement, goes
    // to the batch as well.
    if (!statement || std::string_view(tail).find_first_not_of(" \t\r\n;") != std::string_view::npos) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

int StrCmpLogicalCollation(void*, int lengthA, const void* textA, int lengthB, const void* textB)
{
    // SQLite passes lengths in bytes and texts that need not end in NUL, so both views take their
    // lengths explicitly.
    return CompareLogical(std::string_view(static_cast<const char*>(textA), static_cast<size_t>(lengthA)),
        std::string_view(static_cast<const char*>(textB), static_cast<size_t>(lengthB)));
}
