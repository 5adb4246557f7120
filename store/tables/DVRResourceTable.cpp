/*
 * Gives DVRs a table object whose every operation has an empty body, so code that dispatches by
 * resource type gets an answer without touching the database. Lists, look-ups and searches return
 * a default-constructed status and leave the output list untouched.
 */
#include "store/tables/DVRResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"

CDVRResourceTable::CDVRResourceTable() : CZOLTDeviceResourceTable(RT_DVR)
{
}

RESULT_STATUS CDVRResourceTable::ListByGroup(CppSQLite3DB&, std::string_view, std::string_view, bool, ZOLT_RESOURCE_LIST&)
{
    // Default-constructed status; the output list gets nothing.
    return RESULT_STATUS();
}

RESULT_STATUS CDVRResourceTable::ListPage(CppSQLite3DB&, std::string_view, std::string_view, bool, int, bool,
    ZOLT_RESOURCE_LIST&)
{
    return RESULT_STATUS();
}

RESULT_STATUS CDVRResourceTable::ListFiltered(CppSQLite3DB&, uint32_t, ZOLT_RESOURCE_LIST&)
{
    return RESULT_STATUS();
}

RESULT_STATUS CDVRResourceTable::ListAll(CppSQLite3DB&, std::string_view, bool, ZOLT_RESOURCE_LIST&)
{
    return RESULT_STATUS();
}

RESULT_STATUS CDVRResourceTable::FindByNames(CppSQLite3DB&, bool, ZOLT_RESOURCE_LIST&, ZOLT_RESOURCE_LIST&)
{
    return RESULT_STATUS();
}

RESULT_STATUS CDVRResourceTable::FindByOids(CppSQLite3DB&, bool, ZOLT_RESOURCE_LIST&, ZOLT_RESOURCE_LIST&)
{
    return RESULT_STATUS();
}

// Zero for any group identifier.
int CDVRResourceTable::GetLeaf(CppSQLite3DB&, std::string_view)
{
    return 0;
}

// Neither the status nor currentGroup is written.
void CDVRResourceTable::Update(CppSQLite3DB&, const ZOLT_RESOURCE&, RESULT_STATUS&, std::string&)
{
}

void CDVRResourceTable::Insert(CppSQLite3DB&, std::string_view, std::string_view, const ZOLT_RESOURCE&, RESULT_STATUS&)
{
}

void CDVRResourceTable::Replace(CppSQLite3DB&, std::string_view, const ZOLT_RESOURCE&, RESULT_STATUS&)
{
}

// The status, group and furtherDeleted list are all left as the caller passed them.
void CDVRResourceTable::Delete(CppSQLite3DB&, std::string_view, const ZOLT_RESOURCE&, RESULT_STATUS&, std::string&,
    ZOLT_RESOURCE_LIST*)
{
}

void CDVRResourceTable::MoveToGroup(CppSQLite3DB&, std::string_view, const ZOLT_RESOURCE&, RESULT_STATUS&, std::string&)
{
}

RESULT_STATUS CDVRResourceTable::Search(CppSQLite3DB&, std::string_view, int, bool, const std::vector<std::string>&,
    ZOLT_RESOURCE_LIST&)
{
    return RESULT_STATUS();
}

// No record matches: the predicate is never called and the record is not assigned.
bool CDVRResourceTable::ForEach(CppSQLite3DB&, const ZOLT_RESOURCE_PREDICATE&, ZOLT_RESOURCE_PTR&)
{
    return false;
}
