#pragma once

#include "platform/CppSQLite3.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The built-in administrator, and the operator whose lists go through his grants.
inline constexpr const char* BENCH_ADMIN = "KOLM_CLIENT.admin";
inline constexpr const char* BENCH_OPERATOR = "KOLM_CLIENT.bench-operator";
inline constexpr const char* BENCH_SIGNAL_ROOT = "KOLM_SIGNAL.ROOT.ID";

// A Resource.db made by the store's own creation function in a temporary folder, with the project's
// connection and a plain SQLite connection for the baselines, which knows the same collation.
class CBenchResourceDb {
public:
    CBenchResourceDb();
    ~CBenchResourceDb();
    CBenchResourceDb(const CBenchResourceDb&) = delete;
    CBenchResourceDb& operator=(const CBenchResourceDb&) = delete;

    CppSQLite3DB& Db() { return db_; }
    // The folder that holds Resource.db, where the resource manager looks for it.
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    sqlite3* Raw() { return raw_; }

private:
    TempDir folder_;
    CppSQLite3DB db_;
    sqlite3* raw_ = nullptr;
};

// The program's one fixture of each kind and size, filled by fill in one transaction when first asked for.
// Benchmarks that change it undo their changes.
using BENCH_DB_FILL = std::function<void(CBenchResourceDb& fixture, int64_t size)>;
CBenchResourceDb& SharedBenchDb(const std::string& kind, int64_t size, const BENCH_DB_FILL& fill);
// The program's fixture without resources.
CBenchResourceDb& EmptyBenchDb();

// A statement of the raw connection, finalized when it goes.
struct RAW_STATEMENT_FINALIZE {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using RAW_STATEMENT = std::unique_ptr<sqlite3_stmt, RAW_STATEMENT_FINALIZE>;

// Errors of the raw connection end the benchmark program: a baseline that fails measures nothing.
RAW_STATEMENT RawPrepare(sqlite3* db, const std::string& sql);
void RawExec(sqlite3* db, const std::string& sql);
void RawBindText(sqlite3_stmt* statement, int param, const std::string& text);
// The column of the current row as text; empty for NULL.
std::string RawColumnText(sqlite3_stmt* statement, int column);
// Steps a change to its end, then resets the statement for the next bindings.
void RawRun(sqlite3_stmt* statement);

// Runs the change in a transaction that is rolled back with the timer stopped, so that every iteration starts
// from the same rows. begin and rollback run the two statements on the side's own connection.
template <class Begin, class Change, class Rollback>
void TimeUndoneChanges(benchmark::State& state, Begin&& begin, Change&& change, Rollback&& rollback)
{
    for (auto _ : state) {
        begin();
        change();
        state.PauseTiming();
        rollback();
        state.ResumeTiming();
    }
}
