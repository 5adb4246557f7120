// The resource manager's own calls, each opening its connection as the server does: 10,000 signals added in one
// call (one transaction, committed) against a raw prepared insert loop committed the same way, and whole lists
// of signals and of matrices against raw SELECT loops reading the same columns on an open connection.
#include "bench/store/RawSignals.h"
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "bench/support/SampleSignals.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/tables/MatrixResourceTable.h"
#include "support/CurrentDirectory.h"

#include <stdexcept>
#include <vector>

namespace {

// The parent group that every benchmark matrix is inserted under.
constexpr const char* MATRIX_ROOT = "KOLM_MATRIX.ROOT.ID";

// A manager started on the fixture's Resource.db, which it finds in the current folder while this lives.
class StartedManager {
public:
    // Start runs in the body, after current_ has been set up from the fixture's folder, so the
    // manager finds that folder's Resource.db.
    explicit StartedManager(CBenchResourceDb& fixture) : current_(fixture.Folder())
    {
        manager.Start();
        if (!manager.HasMainProvider())
            throw std::runtime_error("the manager has no database");
    }
    // UnloadProviders runs in the destructor body, before current_ or manager is destroyed.
    ~StartedManager() { manager.UnloadProviders(); }
    // Copies are forbidden so that the providers are unloaded only once.
    StartedManager(const StartedManager&) = delete;
    StartedManager& operator=(const StartedManager&) = delete;

    CZOLTResourceMgr manager;

private:
    CurrentDirectory current_;
};

void ForgetSignals(benchmark::State& state, sqlite3* db)
{
    // The delete runs with the timer paused, so only the add is measured and the next iteration
    // starts from an empty signal table.
    state.PauseTiming();
    RawExec(db, "DELETE FROM KOLM_SIGNAL;");
    state.ResumeTiming();
}

void AddSignals(benchmark::State& state)
{
    CBenchResourceDb& fixture = EmptyBenchDb();
    StartedManager started(fixture);
    // The signals are built once, outside the timed loop.
    const ZOLT_RESOURCE_LIST signals = SampleSignals(state.range(0));
    for (auto _ : state) {
        RESOURCE_OPRESULT_LIST results;
        VMSG_LIST messages;
        // All the signals go in one AddResources call; any status other than RESMGR_OK ends the
        // benchmark.
        if (started.manager.AddResources(BENCH_ADMIN, BENCH_SIGNAL_ROOT, signals, results, messages)
            != ResMgrStatus(RESMGR_OK))
            throw std::runtime_error("the signals were not added");
        // Clears the table through the fixture's raw connection, which is separate from the
        // manager's own connection.
        ForgetSignals(state, fixture.Raw());
    }
}

void AddSignalsBaseline(benchmark::State& state)
{
    sqlite3* db = EmptyBenchDb().Raw();
    const std::vector<RAW_SIGNAL_ROW> rows = SampleSignalRows(state.range(0));
    for (auto _ : state) {
        // One transaction around all the inserts, committed in each iteration, to match the
        // manager's single call.
        RawExec(db, "begin transaction;");
        InsertSignalRowsRaw(db, rows, BENCH_SIGNAL_ROOT);
        RawExec(db, "commit transaction;");
        ForgetSignals(state, db);
    }
}

// Type picks the resource kind listed; the list must hold exactly range(0) items.
template <int Type>
void ListAll(benchmark::State& state, CBenchResourceDb& fixture, bool detail)
{
    // The manager is started once per benchmark run, outside the timed loop.
    StartedManager started(fixture);
    for (auto _ : state) {
        ZOLT_RESOURCE_LIST list;
        if (started.manager.ListAllResources(Type, detail, list).Failed()
            || list.size() != static_cast<size_t>(state.range(0)))
            throw std::runtime_error("the list is not complete");
        benchmark::DoNotOptimize(list.size());
    }
}

// Matrices with inputs 1 and 2 and outputs 1 and 2.
void AddMatrices(CBenchResourceDb& fixture, int64_t count)
{
    CMatrixResourceTable table;
    for (int64_t i = 0; i < count; ++i) {
        MATRIX_RESOURCE matrix;
        const std::string number = std::to_string(i);
        matrix.oid = "KOLM_MATRIX.bench-" + number;
        matrix.type = RT_MATRIX;
        matrix.name = "Matrix " + number;
        matrix.model = "EXTRON";
        // ctrlstring cycles COM1 to COM8, e.g. matrix 9 gets 9 % 8 + 1, so COM2.
        matrix.ctrlstring = "COM" + std::to_string(i % 8 + 1);
        matrix.extra = {{"S.BauRate", "9600"}};
        // Each channel adds one input and one output with the same logic number.
        for (int channel = 1; channel <= 2; ++channel) {
            SPATH_INPUT_DYNAMIC& input = matrix.inport.emplace_back();
            input.logicno = channel;
            input.support = {7};
            SPATH_OUTPUT_STATIC& output = matrix.outport.emplace_back();
            output.logicno = channel;
            output.support = {7};
        }
        RESULT_STATUS status;
        table.Insert(fixture.Db(), BENCH_ADMIN, MATRIX_ROOT, matrix, status);
        if (status.Failed())
            throw std::runtime_error("a matrix was not written");
    }
}

CBenchResourceDb& Matrices(int64_t count)
{
    // The matrix list row and its baseline share the "matrices" database for each count.
    return SharedBenchDb("matrices", count, AddMatrices);
}

struct RAW_MATRIX_ROW {
    std::string oid, name, model, ctrlstring, extra;
    int inputs = 0, outputs = 0;
    std::vector<std::string> channelTexts;
};

// Steps the statement bound to the matrix through its rows, keeping their text columns; the row count.
int ReadChannelRows(sqlite3_stmt* statement, const std::string& oid, int columns, RAW_MATRIX_ROW& row)
{
    // Column 0 is skipped and columns 1 to columns - 1 are kept; a brief COUNT query yields one
    // row, so the result is 1 there.
    RawBindText(statement, 1, oid);
    int count = 0;
    for (; sqlite3_step(statement) == SQLITE_ROW; ++count) {
        for (int column = 1; column < columns; ++column)
            row.channelTexts.push_back(RawColumnText(statement, column));
    }
    // The reset after stepping to the end lets the statement be bound again for the next matrix.
    sqlite3_reset(statement);
    return count;
}

// The table's statements: the matrices by name, then per matrix its channel counts (brief) or its input rows
// and "NORMAL" output rows (detailed), each statement prepared once.
void ListMatricesRaw(benchmark::State& state, bool detail)
{
    sqlite3* db = Matrices(state.range(0)).Raw();
    for (auto _ : state) {
        // All three statements are prepared once per iteration and then reused for every matrix in
        // it.
        const RAW_STATEMENT select = RawPrepare(db, "SELECT * FROM KOLM_MATRIX ORDER BY NAME COLLATE StrCmpLogical;");
        const RAW_STATEMENT inputs = RawPrepare(db, detail
                ? "SELECT * FROM INCHANNELPORT WHERE OID = ? ORDER BY CHANNEL ASC, rowid ASC;"
                : "SELECT COUNT(CHANNEL), COUNT(DISTINCT OUTPUT), OUTPUT FROM INCHANNELPORT WHERE OID = ?;");
        const RAW_STATEMENT outputs = RawPrepare(db, detail
                ? "SELECT * FROM OUTCHANNELPORT WHERE OID = ? AND CHANNEL_TYPE = 'NORMAL' ORDER BY CHANNEL ASC;"
                : "SELECT COUNT(CHANNEL) FROM OUTCHANNELPORT WHERE OID = ?;");
        std::vector<RAW_MATRIX_ROW> rows;
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            RAW_MATRIX_ROW& row = rows.emplace_back();
            row.oid = RawColumnText(select.get(), 0);
            row.name = RawColumnText(select.get(), 1);
            row.model = RawColumnText(select.get(), 2);
            row.ctrlstring = RawColumnText(select.get(), 3);
            row.extra = RawColumnText(select.get(), 4);
            // Detailed input rows are read with 8 columns and brief ones with 3, matching the two
            // input statements above.
            row.inputs = ReadChannelRows(inputs.get(), row.oid, detail ? 8 : 3, row);
            // Detailed output rows are read with 4 columns and brief ones with 1.
            row.outputs = ReadChannelRows(outputs.get(), row.oid, detail ? 4 : 1, row);
        }
        // The matrix count must equal range(0), as for the manager's list.
        if (rows.size() != static_cast<size_t>(state.range(0)))
            throw std::runtime_error("the raw list is not complete");
        benchmark::DoNotOptimize(rows.data());
    }
}

BENCH_ROW ListRow(const std::string& name, BENCH_FUNCTION project, BENCH_FUNCTION baseline)
{
    // Every list row is given the same minRatio and maxGrowth.
    return {.name = name, .project = project, .baseline = baseline, .minRatio = 0.5, .maxGrowth = 1.3};
}

std::vector<BENCH_ROW> ManagerRows()
{
    std::vector<BENCH_ROW> rows{{.name = "manager add signals, one call", .project = AddSignals,
        .baseline = AddSignalsBaseline, .minRatio = 0.7}};
    // Each form adds a signal row and a matrix row, so five rows are registered in all, with the
    // add row first.
    for (const bool detail : {false, true}) {
        const std::string form = detail ? "detailed" : "brief";
        rows.push_back(ListRow("manager list signals " + form,
            [detail](benchmark::State& state) {
                // The project row reads the same "signals" database as ListSignalsRaw, whose
                // baseline runs as the administrator.
                ListAll<RT_SIGNAL>(state, SharedBenchDb("signals", state.range(0), AddSignalsAndOperator), detail);
            },
            [detail](benchmark::State& state) { ListSignalsRaw(state, detail, true); }));
        rows.push_back(ListRow("manager list matrices (2 in, 2 out) " + form,
            [detail](benchmark::State& state) { ListAll<RT_MATRIX>(state, Matrices(state.range(0)), detail); },
            [detail](benchmark::State& state) { ListMatricesRaw(state, detail); }));
    }
    return rows;
}

} // namespace

// Registers every row that ManagerRows returns.
KORVANEL_BENCH_ROWS(ManagerRows);
