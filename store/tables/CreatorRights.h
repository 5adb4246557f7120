#pragma once

#include "model/records/ResourceRecords.h"
#include "platform/CppSQLite3.h"
#include "platform/ResultStatus.h"

#include <initializer_list>
#include <list>
#include <set>
#include <string>
#include <string_view>

// Rights bookkeeping of groups, scenes and schemes: an operator other than the built-in administrator is
// granted what he creates and loses his right on what he deletes; the administrator's operations write no
// rights rows. Type 1 grants groups, any other type resources of that kind. The rights table reports errors on
// the debugger output; a grant answers its status, which a change may take for its own. Wall groups get no wall
// right: wall rights are areas of walls.
RESULT_STATUS GrantCreatorRight(CppSQLite3DB& db, std::string_view userId, int type, const std::set<std::string>& ids);
void WithdrawDeleterRight(CppSQLite3DB& db, std::string_view userId, int type, const std::set<std::string>& ids);
// WithdrawDeleterRight of each type on the identifiers of the resources, gathered only when rights go.
void WithdrawDeleterRights(CppSQLite3DB& db, std::string_view userId, std::initializer_list<int> types,
    const std::list<ZOLT_RESOURCE_PTR>& resources);
