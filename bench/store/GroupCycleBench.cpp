// The cycle check of a move at the bottom of a long chain of groups, against a raw walk up the chain.
#include "BenchGroups.h"
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/GroupResourceTable.h"

#include <stdexcept>

namespace {

// Oids are numbered by level, so level 0 is the top of the chain and depth - 1 its bottom.
std::string ChainGroup(int64_t depth)
{
    return "KOLM_GROUP.bench-chain-" + std::to_string(depth);
}

// Builds a chain depth groups long under the signal root, each group the parent of the next; a
// refused insert throws from InsertSignalGroup.
void AddChain(CBenchResourceDb& fixture, int64_t depth)
{
    CppSQLite3DB& db = fixture.Db();
    std::string parent = BENCH_SIGNAL_ROOT;
    for (int64_t level = 0; level < depth; ++level) {
        InsertSignalGroup(db, ChainGroup(level), parent);
        parent = ChainGroup(level);
    }
}

// Moving the top of the chain under its bottom walks the whole chain before the cycle shows.
void CheckCycle(benchmark::State& state)
{
    // The project row and its baseline both ask for the "chain" database at the same depth.
    CppSQLite3DB& db = SharedBenchDb("chain", state.range(0), AddChain).Db();
    CGroupResourceTable table;
    const ZOLT_RESOURCE top(ChainGroup(0), RT_GROUP, ChainGroup(0));
    const std::string bottom = ChainGroup(state.range(0) - 1);
    for (auto _ : state) {
        RESULT_STATUS status;
        std::string former;
        // Asks to move the top under the bottom; only a refusal with the cycle status is accepted,
        // so any other outcome ends the benchmark.
        table.MoveToGroup(db, bottom, top, status, former);
        if (status != ResDbStatus(RESDB_GROUP_CYCLE))
            throw std::runtime_error("the cycle was not found");
    }
}

void CheckCycleBaseline(benchmark::State& state)
{
    sqlite3* db = SharedBenchDb("chain", state.range(0), AddChain).Raw();
    const std::string top = ChainGroup(0);
    const std::string bottom = ChainGroup(state.range(0) - 1);
    const RAW_STATEMENT parentOf = RawPrepare(db, "SELECT GROUPID FROM KOLM_GROUP WHERE OID = ?;");
    for (auto _ : state) {
        std::string group = bottom;
        // Follows GROUPID links up from the bottom, one query per level, until the top is met or a
        // group has no row; depth 4 takes 3 queries (3 to 2 to 1 to 0).
        while (!group.empty() && group != top) {
            RawBindText(parentOf.get(), 1, group);
            group = sqlite3_step(parentOf.get()) == SQLITE_ROW
                ? reinterpret_cast<const char*>(sqlite3_column_text(parentOf.get(), 0))
                : "";
            // Reset so that the same prepared statement can be bound and stepped again for the
            // next level.
            sqlite3_reset(parentOf.get());
        }
        // Reaching the top is the cycle; an empty name means the walk left the chain without
        // meeting it.
        if (group != top)
            throw std::runtime_error("the raw walk missed the cycle");
    }
}

} // namespace

KORVANEL_BENCH_ROW({.name = "group cycle check, chain depth", .project = CheckCycle, .baseline = CheckCycleBaseline,
    .maxGrowth = 1.3});
