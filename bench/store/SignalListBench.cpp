// Whole signal lists, brief and detailed, for the administrator and for an operator who is granted every
// signal, against a raw loop running the same SELECT and reading the same columns.
#include "bench/store/RawSignals.h"
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/SignalResourceTable.h"

#include <stdexcept>
#include <vector>

namespace {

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

template <bool Detail, bool Admin>
void ListBaseline(benchmark::State& state)
{
    ListSignalsRaw(state, Detail, Admin);
}

BENCH_ROW ListRow(const char* name, BENCH_FUNCTION project, BENCH_FUNCTION baseline)
{
    return {.name = name, .project = project, .baseline = baseline, .minRatio = 0.5, .maxGrowth = 1.3};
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
