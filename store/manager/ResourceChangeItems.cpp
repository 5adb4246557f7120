/*
 * Helpers shared by the resource manager's add, modify and delete lists. Each list builds one
 * ITEM_CHANGE per resource and fills its result. Modify and delete items start through
 * StartStoredItem, which turns a plain record typed as a group into a GROUP_RESOURCE. The list
 * then commits once through CommitItems, appends results with AppendResults and posts messages
 * with PostResourceMessages. When no provider was found, RefusedItems takes the place of that
 * whole path.
 */
#include "store/manager/ResourceChangeItems.h"

#include "core/server/ZOLTMsgBroadcaster.h"
#include "model/vocabulary/ResourceTypes.h"

bool CommitItems(CListTransaction& transaction, ITEM_CHANGES& items)
{
    // The accessor lets the transaction reach the status inside each item's result, so the commit
    // can rewrite those statuses in place.
    return transaction.Commit(items, [](ITEM_CHANGE& item) -> RESULT_STATUS& { return item.result.status; });
}

bool IsGroupRecord(const ZOLT_RESOURCE& resource)
{
    return dynamic_cast<const GROUP_RESOURCE*>(&resource) != nullptr;
}

ZOLT_RESOURCE_PTR GroupRecord(const ZOLT_RESOURCE& resource, int memberType)
{
    auto group = std::make_shared<GROUP_RESOURCE>();
    group->oid = resource.oid;
    group->type = RT_GROUP;
    group->name = resource.name;
    group->leaf = memberType;
    return group;
}

int GroupMemberType(const RESDB_FUNCTIONS& functions, CppSQLite3DB* db, const std::string& groupId)
{
    return functions.GetGroupMemberType ? functions.GetGroupMemberType(db, groupId) : RT_NOTSUPPORTED;
}

bool StartStoredItem(ITEM_CHANGE& item, const ZOLT_RESOURCE_PTR& resource, const RESDB_FUNCTIONS& functions,
    CppSQLite3DB* db)
{
    item.result.resource = resource;
    if (!resource) {
        item.result.status = ResMgrStatus(RESMGR_NO_TYPE);
        return false;
    }
    // The member type is asked of the provider for the group's own oid, on the list's connection.
    if (resource->type == RT_GROUP && !IsGroupRecord(*resource))
        item.result.resource = GroupRecord(*resource, GroupMemberType(functions, db, resource->oid));
    return true;
}

ITEM_CHANGES RefusedItems(const ZOLT_RESOURCE_LIST& resources)
{
    // The items are sized to the resource list, so the iterator advances in step with them and
    // stops exactly at the end.
    ITEM_CHANGES items(resources.size());
    auto resource = resources.begin();
    for (ITEM_CHANGE& item : items)
        item.result = {ResMgrStatus(RESMGR_NO_PROVIDER), *resource++};
    return items;
}

RESULT_STATUS AppendResults(const ITEM_CHANGES& items, RESOURCE_OPRESULT_LIST& results)
{
    std::vector<RESULT_STATUS> statuses;
    // Results are appended in item order, which is the order of the request list.
    for (const ITEM_CHANGE& item : items) {
        results.push_back(item.result);
        statuses.push_back(item.result.status);
    }
    return ListStatus(statuses);
}

void PostResourceMessages(VMSG_LIST& messages)
{
    CZOLTMsgBroadcaster::GetInstance().PostMessages(messages);
    // Clearing the list after posting keeps the same messages from being posted twice by a later
    // call.
    messages.clear();
}
