/*
 * Turns creations and deletions into rights rows through CUserRightTable::SetRights, whose first
 * list grants and second list withdraws. Each entry point returns early for the built-in
 * administrator, so his operations never reach the rights table.
 */
#include "store/tables/CreatorRights.h"

#include "model/vocabulary/ResourceTypes.h"
#include "store/rows/AdminAccount.h"
#include "store/rows/ResDbStatus.h"
#include "store/tables/UserRightTable.h"

#include <list>
#include <memory>

namespace {

// Builds a one-entry list holding a single RESOURCE_RIGHT of the given type over all the
// identifiers; it serves as either the grant list or the withdrawal list of SetRights.
std::list<USER_RIGHT_PTR> RightList(int type, const std::set<std::string>& ids)
{
    auto right = std::make_shared<RESOURCE_RIGHT>();
    right->type = type;
    right->list = ids;
    return {right};
}

} // namespace

RESULT_STATUS GrantCreatorRight(CppSQLite3DB& db, std::string_view userId, int type, const std::set<std::string>& ids)
{
    // Wall rights are areas, not ids: a grant of that kind would replace every wall area of the operator.
    if (IsAdministrator(userId) || type == RT_VWALL)
        return ResDbStatus(RESDB_OK);
    return CUserRightTable().SetRights(db, userId, RightList(type, ids), {});
}

void WithdrawDeleterRight(CppSQLite3DB& db, std::string_view userId, int type, const std::set<std::string>& ids)
{
    // The withdrawal goes in the second list with an empty grant list, and the status SetRights
    // answers is dropped.
    if (!IsAdministrator(userId))
        CUserRightTable().SetRights(db, userId, {}, RightList(type, ids));
}

void WithdrawDeleterRights(CppSQLite3DB& db, std::string_view userId, std::initializer_list<int> types,
    const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    if (IsAdministrator(userId))
        return;
    // The identifiers are gathered once and reused for every type; a duplicate identifier
    // collapses into one entry of the set.
    std::set<std::string> ids;
    for (const ZOLT_RESOURCE_PTR& resource : resources)
        ids.insert(resource->oid);
    for (const int type : types)
        WithdrawDeleterRight(db, userId, type, ids);
}
