#pragma once

#include "store/tables/ZOLTResourceTable.h"

#include <string>
#include <string_view>

// The change operations of a table object as calls that answer their status, for tests.
struct DELETE_RESULT {
    RESULT_STATUS status;
    std::string group;
    ZOLT_RESOURCE_LIST furtherDeleted;
};

inline RESULT_STATUS InsertResource(CZOLTResourceTable& table, CppSQLite3DB& db, std::string_view userId,
    std::string_view groupId, const ZOLT_RESOURCE& resource)
{
    RESULT_STATUS status;
    table.Insert(db, userId, groupId, resource, status);
    return status;
}

inline RESULT_STATUS UpdateResource(CZOLTResourceTable& table, CppSQLite3DB& db, const ZOLT_RESOURCE& resource)
{
    RESULT_STATUS status;
    std::string group;
    table.Update(db, resource, status, group);
    return status;
}

// A modify's status and the group it reports for the resource.
struct UPDATE_RESULT {
    RESULT_STATUS status;
    std::string group;
};

inline UPDATE_RESULT UpdateResourceInGroup(CZOLTResourceTable& table, CppSQLite3DB& db, const ZOLT_RESOURCE& resource)
{
    UPDATE_RESULT result;
    table.Update(db, resource, result.status, result.group);
    return result;
}

inline DELETE_RESULT DeleteResource(CZOLTResourceTable& table, CppSQLite3DB& db, std::string_view userId,
    const ZOLT_RESOURCE& resource)
{
    DELETE_RESULT result;
    table.Delete(db, userId, resource, result.status, result.group, &result.furtherDeleted);
    return result;
}

// The detailed record of one identifier as the table reads it, or null.
template <class Record>
std::shared_ptr<Record> ReadDetailed(CZOLTResourceTable& table, CppSQLite3DB& db, const std::string& oid)
{
    ZOLT_RESOURCE_LIST requests{std::make_shared<ZOLT_RESOURCE>(oid, table.Type(), "")};
    ZOLT_RESOURCE_LIST found;
    table.FindByOids(db, true, requests, found);
    return found.empty() ? nullptr : std::dynamic_pointer_cast<Record>(found.front());
}
