/*
 * Writes one signal group, named by its oid, through the group table as the benchmark
 * administrator under the given parent, and throws on any failed status.
 */
#include "BenchGroups.h"

#include "bench/support/BenchResourceDb.h"
#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/GroupResourceTable.h"

#include <stdexcept>

void InsertSignalGroup(CppSQLite3DB& db, const std::string& oid, const std::string& parent)
{
    GROUP_RESOURCE group;
    group.oid = oid;
    group.type = RT_GROUP;
    group.name = oid;
    group.leaf = RT_SIGNAL;
    RESULT_STATUS status;
    CGroupResourceTable().Insert(db, BENCH_ADMIN, parent, group, status);
    if (status.Failed())
        throw std::runtime_error("the group " + oid + " was not written");
}
