#pragma once

#include "platform/ResultStatus.h"
#include "store/tables/ZOLTResourceTable.h"

#include <string>
#include <string_view>
#include <vector>

// The members of groups: the rows of the member table of type leafType whose GROUPID is one of groupIds.

// Appends each member with an identifier as a plain record (identifier, name, leafType). Errors pass on.
void ListGroupMembers(CppSQLite3DB& db, int leafType, const std::vector<std::string>& groupIds, ZOLT_RESOURCE_LIST& members);

// Deletes what goes with the members through the table object of their type (DeleteBesideRows), so that their
// side rows go with them, then every member row of the groups, and withdraws the operator's rights on them. The
// deleted members, and whatever their tables deleted with them, are appended to the list. A member table that
// cannot be read (a type without a table in the file) has no members; a failed deletion answers its status and
// leaves the rest to the caller's undo.
RESULT_STATUS DeleteGroupMembers(CppSQLite3DB& db, std::string_view userId, int leafType,
    const std::vector<std::string>& groupIds, ZOLT_RESOURCE_LIST& members);
