// Whole signal lists, brief and detailed, for the administrator and for an operator who is granted every
// signal, against a raw loop running the same SELECT and reading the same columns.
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "bench/support/SampleSignals.h"
#include "model/ResourceTypes.h"
#include "store/SignalResourceTable.h"
#include "store/UserResourceTable.h"
#include "store/UserRightTable.h"

#include <stdexcept>
#include <vector>

namespace {

void AddSignalsAndOperator(CBenchResourceDb& fixture, int64_t count)
{
    CppSQLite3DB& db = fixture.Db();
    CSignalResourceTable signals;
    auto granted = std::make_shared<RESOURCE_RIGHT>();
    granted->type = RT_SIGNAL;
    RESULT_STATUS status;
    for (const ZOLT_RESOURCE_PTR& signal : SampleSignals(count)) {
        signals.Insert(db, BENCH_ADMIN, BENCH_SIGNAL_ROOT, *signal, status);
        granted->list.insert(signal->oid);
    }
    USER_RESOURCE account;
    account.oid = BENCH_OPERATOR;
    account.type = RT_CLIENT;
    account.name = "bench operator";
    account.signaloption = 1;
    CUserResourceTable().Insert(db, BENCH_ADMIN, "KOLM_CLIENT.ROOT.ID", account, status);
    if (status.Failed() || CUserRightTable().SetRights(db, BENCH_OPERATOR, {granted}, {}).Failed())
        throw std::runtime_error("the operator and his grants were not written");
}

template <bool Detail, bool Admin>
void List(benchmark::State& state)
{
    CppSQLite3DB& db = SharedBenchDb("signals", state.range(0), AddSignalsAndOperator).Db();
    CSignalResourceTable table;
    for (auto _ : state) {
        ZOLT_RESOURCE_LIST signals;
        if (table.ListAll(db, Admin ? BENCH_ADMIN : BENCH_OPERATOR, Detail, signals).Failed()
            || signals.size() != static_cast<size_t>(state.range(0)))
            throw std::runtime_error("the list is not complete");
        benchmark::DoNotOptimize(signals.size());
    }
}

struct RAW_SIGNAL_ROW {
    std::string oid, name, output, model, extra, attachaudio;
    int soundchannels = 0;
};

std::string Text(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The statements that the table runs for these lists.
std::string ListSql(bool detail, bool admin)
{
    const std::string select = detail ? "SELECT * FROM KOLM_SIGNAL" : "SELECT *  FROM KOLM_SIGNAL";
    const std::string rights = admin ? ""
                                     : " inner join CLIENT_OPERABLE_RES on KOLM_SIGNAL.OID = "
                                       "CLIENT_OPERABLE_RES.RESOURCEID WHERE CLIENT_OPERABLE_RES.USERID = ?";
    return select + rights + " ORDER BY NAME COLLATE StrCmpLogical;";
}

template <bool Detail, bool Admin>
void ListBaseline(benchmark::State& state)
{
    sqlite3* db = SharedBenchDb("signals", state.range(0), AddSignalsAndOperator).Raw();
    const std::string sql = ListSql(Detail, Admin);
    for (auto _ : state) {
        const RAW_STATEMENT select = RawPrepare(db, sql);
        if (!Admin)
            sqlite3_bind_text(select.get(), 1, BENCH_OPERATOR, -1, SQLITE_STATIC);
        std::vector<RAW_SIGNAL_ROW> rows;
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            RAW_SIGNAL_ROW& row = rows.emplace_back();
            row.oid = Text(select.get(), 0);
            row.name = Text(select.get(), 1);
            row.output = Text(select.get(), 2);
            row.model = Text(select.get(), 3);
            if (Detail)
                row.extra = Text(select.get(), 4);
            row.attachaudio = Text(select.get(), 6);
            row.soundchannels = sqlite3_column_int(select.get(), 7);
        }
        if (rows.size() != static_cast<size_t>(state.range(0)))
            throw std::runtime_error("the raw list is not complete");
        benchmark::DoNotOptimize(rows.data());
    }
}

BENCH_ROW ListRow(const char* name, BENCH_FUNCTION project, BENCH_FUNCTION baseline)
{
    return {.name = name, .project = project, .baseline = baseline, .minRatio = 0.5, .maxGrowth = 12};
}

} // namespace

KORVANEL_BENCH_ROWS([] {
    return std::vector<BENCH_ROW>{
        ListRow("store list signals brief, admin", List<false, true>, ListBaseline<false, true>),
        ListRow("store list signals detailed, admin", List<true, true>, ListBaseline<true, true>),
        ListRow("store list signals brief, operator", List<false, false>, ListBaseline<false, false>),
        ListRow("store list signals detailed, operator", List<true, false>, ListBaseline<true, false>),
    };
});
