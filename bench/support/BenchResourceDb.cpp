/*
 * Builds the benchmark fixtures. Each CBenchResourceDb creates Resource.db in its temporary folder
 * with the store's SQL script, then opens it twice: through CppSQLite3DB for the project and as a
 * raw sqlite3 handle for the baselines. SharedBenchDb keeps one fixture per kind and size for the
 * life of the program and fills it once inside a transaction. The Raw helpers wrap the SQLite C
 * calls and throw with SQLite's own message on failure.
 */
#include "bench/support/BenchResourceDb.h"

#include "resources/SqlResource.h"
#include "store/database/ResourceDatabaseCreator.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace {

[[noreturn]] void RawFailure(sqlite3* db, const std::string& what)
{
    // sqlite3_errmsg reports the connection's most recent error, so this has to run before any
    // other call on the same handle replaces it.
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

} // namespace

CBenchResourceDb::CBenchResourceDb()
{
    const std::string path = folder_.File("Resource.db");
    std::string script;
    if (!LoadSqlResource(script) || !CreateResourceDatabase(path, script))
        throw std::runtime_error("Resource.db was not created");
    db_.open(path);
    if (sqlite3_open_v2(path.c_str(), &raw_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        RawFailure(raw_, "open " + path);
    // Registering StrCmpLogical lets SQL that names this collation prepare on the raw connection
    // just as it does on the project's connection.
    sqlite3_create_collation_v2(raw_, "StrCmpLogical", SQLITE_UTF8, nullptr, &StrCmpLogicalCollation, nullptr);
}

CBenchResourceDb::~CBenchResourceDb()
{
    sqlite3_close_v2(raw_);
}

CBenchResourceDb& SharedBenchDb(const std::string& kind, int64_t size, const BENCH_DB_FILL& fill)
{
    static std::map<std::pair<std::string, int64_t>, std::unique_ptr<CBenchResourceDb>> fixtures;
    // operator[] inserts an empty pointer for a new kind and size, so only the first call runs its
    // fill; later calls return that same fixture whatever fill they pass.
    std::unique_ptr<CBenchResourceDb>& fixture = fixtures[{kind, size}];
    if (!fixture) {
        auto made = std::make_unique<CBenchResourceDb>();
        made->Db().execDML("begin transaction;");
        fill(*made, size);
        made->Db().execDML("commit transaction;");
        // The fixture is stored only after the commit, so a fill that throws leaves the slot empty
        // and the next call builds it again from scratch.
        fixture = std::move(made);
    }
    return *fixture;
}

CBenchResourceDb& EmptyBenchDb()
{
    return SharedBenchDb("empty", 0, [](CBenchResourceDb&, int64_t) {});
}

RAW_STATEMENT RawPrepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        RawFailure(db, sql);
    return RAW_STATEMENT(statement);
}

void RawExec(sqlite3* db, const std::string& sql)
{
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        RawFailure(db, sql);
}

void RawBindText(sqlite3_stmt* statement, int param, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may be destroyed as soon as the
    // call returns.
    sqlite3_bind_text(statement, param, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string RawColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length comes from sqlite3_column_bytes, so text that contains NUL bytes is kept whole.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

void RawRun(sqlite3_stmt* statement)
{
    int result = sqlite3_step(statement);
    while (result == SQLITE_ROW)
        result = sqlite3_step(statement);
    // Resetting before the result is checked leaves the statement ready for new bindings even when
    // the step failed.
    sqlite3_reset(statement);
    if (result != SQLITE_DONE)
        RawFailure(sqlite3_db_handle(statement), sqlite3_sql(statement));
}
