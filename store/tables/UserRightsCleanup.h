#pragma once

#include "platform/CppSQLite3.h"

#include <string_view>

// Removal of an operator's rights rows. Errors pass on to the caller.

// His rows of one resource kind: granted resources of the kind, for walls his wall areas, and for scenes and
// schemes also his granted groups of that kind.
void ClearUserKindRights(CppSQLite3DB& db, std::string_view userId, int type);
void DeleteUserResourceRights(CppSQLite3DB& db, std::string_view userId);
void DeleteUserWallRights(CppSQLite3DB& db, std::string_view userId);
void DeleteUserGroupRights(CppSQLite3DB& db, std::string_view userId);
