// Signals inserted through their table object in one transaction, against a raw prepared insert loop of the
// same rows in one transaction. A signal is one row, which SQLite keeps whole by itself: its table sets no
// savepoint (the tables set one where side rows go with the row), and neither does this benchmark.
#include "bench/store/RawSignals.h"
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "bench/support/SampleSignals.h"
#include "store/tables/SignalResourceTable.h"

#include <vector>

namespace {

void Insert(benchmark::State& state)
{
    CppSQLite3DB& db = EmptyBenchDb().Db();
    const std::list<ZOLT_RESOURCE_PTR> signals = SampleSignals(state.range(0));
    CSignalResourceTable table;
    TimeUndoneChanges(
        state, [&] { db.execDML("begin transaction;"); },
        [&] {
            for (const ZOLT_RESOURCE_PTR& signal : signals) {
                RESULT_STATUS status;
                table.Insert(db, BENCH_ADMIN, BENCH_SIGNAL_ROOT, *signal, status);
                if (status.Failed())
                    throw std::runtime_error("a signal was not inserted");
            }
        },
        [&] { db.execDML("rollback transaction;"); });
}

void InsertBaseline(benchmark::State& state)
{
    sqlite3* db = EmptyBenchDb().Raw();
    const std::vector<RAW_SIGNAL_ROW> rows = SampleSignalRows(state.range(0));
    TimeUndoneChanges(
        state, [&] { RawExec(db, "begin transaction;"); },
        [&] { InsertSignalRowsRaw(db, rows, BENCH_SIGNAL_ROOT); },
        [&] { RawExec(db, "rollback transaction;"); });
}

} // namespace

KORVANEL_BENCH_ROW({.name = "store insert signals", .project = Insert, .baseline = InsertBaseline, .minRatio = 0.7});
