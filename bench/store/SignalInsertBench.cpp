// Signals inserted through their table object in one transaction, against a raw prepared insert loop of the
// same rows in one transaction. A signal is one row, which SQLite keeps whole by itself: its table sets no
// savepoint (the tables set one where side rows go with the row), and neither does this benchmark.
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "bench/support/SampleSignals.h"
#include "model/Vocabulary.h"
#include "store/SignalResourceTable.h"
#include "store/XmlColumn.h"

#include <vector>

namespace {

CBenchResourceDb& EmptyDb()
{
    return SharedBenchDb("empty", 0, [](CBenchResourceDb&, int64_t) {});
}

void Insert(benchmark::State& state)
{
    CppSQLite3DB& db = EmptyDb().Db();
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

// The column values of a signal row as the table stores them.
struct SIGNAL_ROW {
    std::string oid, name, output, model, extra, attachaudio;
    int soundchannels = 0;
};

std::vector<SIGNAL_ROW> SignalRows(int64_t count)
{
    std::vector<SIGNAL_ROW> rows;
    for (const ZOLT_RESOURCE_PTR& resource : SampleSignals(count)) {
        const auto& signal = static_cast<const SIGNAL_RESOURCE&>(*resource);
        rows.push_back({signal.oid, signal.name, GetSignalTypeName(static_cast<uint32_t>(signal.output)), signal.model,
            WriteXmlColumn(signal.extra), GetBoolName(signal.attachaudio), signal.soundchannels});
    }
    return rows;
}

void InsertBaseline(benchmark::State& state)
{
    sqlite3* db = EmptyDb().Raw();
    const std::vector<SIGNAL_ROW> rows = SignalRows(state.range(0));
    const std::string root = BENCH_SIGNAL_ROOT;
    TimeUndoneChanges(
        state, [&] { RawExec(db, "begin transaction;"); },
        [&] {
            const RAW_STATEMENT insert = RawPrepare(db,
                "INSERT INTO KOLM_SIGNAL (OID, NAME, OUTPUT, MODEL, EXTRA, GROUPID, ATTACHAUDIO, SOUNDCHANNELS) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?);");
            for (const SIGNAL_ROW& row : rows) {
                int param = 0;
                for (const std::string* text : {&row.oid, &row.name, &row.output, &row.model, &row.extra, &root,
                         &row.attachaudio})
                    RawBindText(insert.get(), ++param, *text);
                sqlite3_bind_int(insert.get(), ++param, row.soundchannels);
                RawRun(insert.get());
            }
        },
        [&] { RawExec(db, "rollback transaction;"); });
}

} // namespace

KORVANEL_BENCH_ROW({.name = "store insert signals", .project = Insert, .baseline = InsertBaseline, .minRatio = 0.7});
