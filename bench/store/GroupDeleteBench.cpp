// Deleting a group subtree with all its member signals, against a set-based raw delete of the same rows.
#include "BenchGroups.h"
#include "bench/support/BenchResourceDb.h"
#include "bench/support/BenchRow.h"
#include "bench/support/SampleSignals.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/GroupResourceTable.h"
#include "store/tables/SignalResourceTable.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The top of the subtree, placed under the signal root; each level below appends ".0" to ".2" to
// its parent's oid.
constexpr const char* SUBTREE_TOP = "KOLM_GROUP.bench-top";

// A signal group with three subgroups of three subgroups each; the signals are dealt out over all thirteen.
void AddSubtree(CBenchResourceDb& fixture, int64_t members)
{
    CppSQLite3DB& db = fixture.Db();
    std::vector<std::string> groups{SUBTREE_TOP};
    InsertSignalGroup(db, SUBTREE_TOP, BENCH_SIGNAL_ROOT);
    for (int child = 0; child < 3; ++child) {
        const std::string childId = std::string(SUBTREE_TOP) + "." + std::to_string(child);
        InsertSignalGroup(db, childId, SUBTREE_TOP);
        groups.push_back(childId);
        for (int grandchild = 0; grandchild < 3; ++grandchild) {
            // groups ends up in insert order: the top, then each child followed by its own three
            // children.
            groups.push_back(childId + "." + std::to_string(grandchild));
            InsertSignalGroup(db, groups.back(), childId);
        }
    }
    CSignalResourceTable signals;
    size_t next = 0;
    for (const ZOLT_RESOURCE_PTR& signal : SampleSignals(members)) {
        RESULT_STATUS status;
        // Round robin over the groups, so 26 members put 2 in each of the 13.
        signals.Insert(db, BENCH_ADMIN, groups[next++ % groups.size()], *signal, status);
    }
}

void DeleteSubtree(benchmark::State& state)
{
    // Uses the same "subtree" database as the baseline for this member count.
    CppSQLite3DB& db = SharedBenchDb("subtree", state.range(0), AddSubtree).Db();
    CGroupResourceTable table;
    const ZOLT_RESOURCE top(SUBTREE_TOP, RT_GROUP, SUBTREE_TOP);
    // TimeUndoneChanges is given the begin, the delete and the rollback; rolling back undoes the
    // delete, so each run starts from the full subtree again.
    TimeUndoneChanges(
        state, [&] { db.execDML("begin transaction;"); },
        [&] {
            RESULT_STATUS status;
            std::string parent;
            ZOLT_RESOURCE_LIST members;
            // Delete fills members with the signals it removed, and their count must equal the
            // members dealt out by AddSubtree.
            table.Delete(db, BENCH_ADMIN, top, status, parent, &members);
            if (status.Failed() || members.size() != static_cast<size_t>(state.range(0)))
                throw std::runtime_error("the subtree was not deleted");
        },
        [&] { db.execDML("rollback transaction;"); });
}

// "<head> IN (?, ?, ...)" bound to the ids.
RAW_STATEMENT PrepareForIds(sqlite3* db, const std::string& head, const std::vector<std::string>& ids)
{
    // One placeholder per id, e.g. three ids give "<head> IN (?, ?, ?);"; an empty list still gets
    // one placeholder, left unbound and so NULL, which matches no row.
    std::string sql = head + " IN (?";
    for (size_t i = 1; i < ids.size(); ++i)
        sql += ", ?";
    RAW_STATEMENT statement = RawPrepare(db, sql + ");");
    for (size_t i = 0; i < ids.size(); ++i)
        RawBindText(statement.get(), static_cast<int>(i + 1), ids[i]);
    return statement;
}

std::vector<std::string> ReadColumn(sqlite3_stmt* statement)
{
    std::vector<std::string> values;
    while (sqlite3_step(statement) == SQLITE_ROW)
        values.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    return values;
}

// The subtree level by level, its members read and deleted by group, then its groups.
void DeleteSubtreeRaw(sqlite3* db, size_t expectedMembers)
{
    std::vector<std::string> subtree{SUBTREE_TOP};
    // Each pass selects the children of the previous level and appends them, stopping when a level
    // has none; for this tree the passes return 3, 9, then 0 groups.
    for (std::vector<std::string> level = subtree; !level.empty();) {
        level = ReadColumn(PrepareForIds(db, "SELECT OID FROM KOLM_GROUP WHERE GROUPID", level).get());
        subtree.insert(subtree.end(), level.begin(), level.end());
    }
    // The members are read before the delete so that their count can be checked against the
    // expected one, as the project row checks Delete's list.
    const RAW_STATEMENT members = PrepareForIds(db, "SELECT OID, NAME FROM KOLM_SIGNAL WHERE GROUPID", subtree);
    std::vector<std::pair<std::string, std::string>> listed;
    while (sqlite3_step(members.get()) == SQLITE_ROW) {
        listed.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(members.get(), 0)),
            reinterpret_cast<const char*>(sqlite3_column_text(members.get(), 1)));
    }
    // Members are deleted before their groups, each with one statement over the whole subtree.
    RawRun(PrepareForIds(db, "DELETE FROM KOLM_SIGNAL WHERE GROUPID", subtree).get());
    RawRun(PrepareForIds(db, "DELETE FROM KOLM_GROUP WHERE OID", subtree).get());
    if (listed.size() != expectedMembers)
        throw std::runtime_error("the raw delete missed members");
}

void DeleteSubtreeBaseline(benchmark::State& state)
{
    sqlite3* db = SharedBenchDb("subtree", state.range(0), AddSubtree).Raw();
    // The same begin, work and rollback as the project row, on the raw connection.
    TimeUndoneChanges(
        state, [&] { RawExec(db, "begin transaction;"); },
        [&] { DeleteSubtreeRaw(db, static_cast<size_t>(state.range(0))); },
        [&] { RawExec(db, "rollback transaction;"); });
}

} // namespace

KORVANEL_BENCH_ROW({.name = "group delete subtree", .project = DeleteSubtree, .baseline = DeleteSubtreeBaseline,
    .minRatio = 0.7, .maxGrowth = 1.3});
