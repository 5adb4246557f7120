#pragma once

#include "model/records/UserRights.h"
#include "platform/CppSQLite3.h"
#include "platform/ResultStatus.h"

#include <list>
#include <string_view>

// An operator's grants: resources (CLIENT_OPERABLE_RES), groups (CLIENT_OPERABLE_GROUP, type 1) and wall
// areas (CLIENT_VWALL_RES, type 7). Stateless; a database error ends the operation where it occurs, written
// to the debugger output and answered 0x40001:0xFFFFFFFF; the rows written before it stay to the caller's
// transaction.
class CUserRightTable {
public:
    virtual ~CUserRightTable() = default;

    // The operator's grants of one kind in one group (wall areas: all of them); type 0 leaves right as it was.
    virtual RESULT_STATUS GetRights(CppSQLite3DB& db, std::string_view userId, int type, std::string_view groupId,
        USER_RIGHT_PTR& right);
    // The kind is the first right's type. Wall rights: the add list replaces every area of the operator.
    virtual RESULT_STATUS SetRights(CppSQLite3DB& db, std::string_view userId, const std::list<USER_RIGHT_PTR>& add,
        const std::list<USER_RIGHT_PTR>& withdraw);
};
