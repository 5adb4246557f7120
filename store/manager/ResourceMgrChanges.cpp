/*
 * Carries out add, modify and delete lists, each against one provider. The provider comes from the
 * target group, or from the first resource; for modify and delete, third-party servers go to the
 * main provider. Each list opens one CListTransaction and builds an ITEM_CHANGE per resource while
 * calling the provider's Add, Modify or Delete entry, then commits once. Only after a successful
 * commit are the succeeded items gathered into the change map and turned into messages. The
 * observers are called with that map, which stays empty after a failed commit. Results are
 * appended in request order, and AppendResults gives the list status.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ResourceChangeItems.h"
#include "store/manager/ResourceMessages.h"

RESULT_STATUS CZOLTResourceMgr::AddResources(const std::string& user, const std::string& groupId,
    const ZOLT_RESOURCE_LIST& resources, RESOURCE_OPRESULT_LIST& results, VMSG_LIST& messages)
{
    // An empty list answers OK and appends no results.
    if (resources.empty())
        return ResMgrStatus(RESMGR_OK);
    // The whole list goes to the provider that owns the target group.
    const std::shared_ptr<CResDB> provider = Route(groupId);
    if (!provider)
        return AppendResults(RefusedItems(resources), results);
    const RESDB_FUNCTIONS& functions = provider->Functions();
    CListTransaction transaction(functions);
    // Any resource other than a group or server must match this type; without a GetGroupMemberType
    // entry it is RT_NOTSUPPORTED, so every such resource is refused.
    const int memberType = GroupMemberType(functions, transaction.Get(), groupId);
    ITEM_CHANGES items;
    for (const ZOLT_RESOURCE_PTR& resource : resources) {
        ITEM_CHANGE& item = items.emplace_back();
        item.result.resource = resource;
        // A null resource is handled like a resource of unsupported type.
        const int type = resource ? resource->type : RT_NOTSUPPORTED;
        if (type == RT_NOTSUPPORTED) {
            item.result.status = ResMgrStatus(RESMGR_NO_TYPE);
            continue;
        }
        if (type != RT_GROUP && type != RT_THIRDRESOURCESERVER && type != memberType) {
            item.result.status = ResMgrStatus(RESMGR_WRONG_MEMBER_TYPE);
            continue;
        }
        // A plain group record is rebuilt with the target group's member type and skips the
        // compatibility check, while a server record typed as a group is checked.
        if (type == RT_GROUP && !IsGroupRecord(*resource) && !dynamic_cast<const V3RD_RESOURCE_SERVER*>(resource.get())) {
            item.result.resource = GroupRecord(*resource, memberType);
        } else {
            const RESULT_STATUS compatible = CheckCompatibility(*resource);
            // A server of the sibling platform is only announced to the observers, never stored.
            if (compatible.Failed() || IsInterZoltResource(*resource)) {
                item.result.status = compatible;
                item.broadcast = false;
                continue;
            }
        }
        // Without an Add entry the item keeps its status as constructed.
        if (functions.Add)
            functions.Add(transaction.Get(), user, groupId, item.result.resource, item.result.status);
    }
    CHANGE_MAP changed;
    // After a failed commit nothing is collected, but the observers below are still called, with
    // an empty map.
    if (CommitItems(transaction, items)) {
        CollectChanges(items, changed, messages, [&](const ITEM_CHANGE& item) {
            return std::make_unique<MSG_RESOURCE>(MESSAGE_ADD_RESOURCE, item.result.resource, groupId, user);
        });
    }
    Notify(addObservers_, changed);
    PostResourceMessages(messages);
    return AppendResults(items, results);
}

RESULT_STATUS CZOLTResourceMgr::ModifyResource(const ZOLT_RESOURCE_PTR& resource, bool notify)
{
    if (!resource)
        return ResMgrStatus(RESMGR_OK);
    RESOURCE_OPRESULT_LIST results;
    VMSG_LIST messages;
    // The list is routed by the resource's own type and oid.
    const RESULT_STATUS status = ModifyResources(results, resource->type, {resource}, messages, notify);
    // ModifyResources leaves its messages to the caller, so the single form posts them here.
    PostResourceMessages(messages);
    return status;
}

RESULT_STATUS CZOLTResourceMgr::ModifyResources(RESOURCE_OPRESULT_LIST& results, int type,
    const ZOLT_RESOURCE_LIST& resources, VMSG_LIST& messages, bool notify)
{
    if (resources.empty())
        return ResMgrStatus(RESMGR_OK);
    const std::shared_ptr<CResDB> provider
        = type == RT_THIRDRESOURCESERVER ? main_ : Route(resources.front() ? resources.front()->oid : "");
    if (!provider)
        return AppendResults(RefusedItems(resources), results);
    const RESDB_FUNCTIONS& functions = provider->Functions();
    CListTransaction transaction(functions);
    ITEM_CHANGES items;
    for (const ZOLT_RESOURCE_PTR& resource : resources) {
        ITEM_CHANGE& item = items.emplace_back();
        if (!StartStoredItem(item, resource, functions, transaction.Get()))
            continue;
        // The check sees the resource as given, not the group record that StartStoredItem may have
        // put into the result.
        const RESULT_STATUS compatible = CheckCompatibility(*resource);
        if (compatible.Failed())
            item.result.status = compatible;
        else if (functions.Modify)
            functions.Modify(transaction.Get(), resource, item.result.status, item.group);
    }
    CHANGE_MAP changed;
    if (CommitItems(transaction, items)) {
        CollectChanges(items, changed, messages, [](const ITEM_CHANGE& item) {
            return std::make_unique<MSG_RESOURCE>(MESSAGE_MODIFY_RESOURCE, item.result.resource, item.group, "");
        });
    }
    // Matrix changes reach the observers even when notify is false.
    if (notify || type == RT_MATRIX)
        Notify(modifyObservers_, changed);
    // The messages stay in the caller's list, to be posted by the caller.
    return AppendResults(items, results);
}

RESULT_STATUS CZOLTResourceMgr::DeleteResources(const std::string& user, const ZOLT_RESOURCE_LIST& resources,
    RESOURCE_OPRESULT_LIST& results, VMSG_LIST& messages)
{
    if (resources.empty())
        return ResMgrStatus(RESMGR_OK);
    const ZOLT_RESOURCE_PTR& first = resources.front();
    const std::shared_ptr<CResDB> provider
        = first && first->type == RT_THIRDRESOURCESERVER ? main_ : Route(first ? first->oid : "");
    if (!provider)
        return AppendResults(RefusedItems(resources), results);
    const RESDB_FUNCTIONS& functions = provider->Functions();
    CListTransaction transaction(functions);
    ITEM_CHANGES items;
    ZOLT_RESOURCE_LIST furtherDeleted;
    for (const ZOLT_RESOURCE_PTR& resource : resources) {
        ITEM_CHANGE& item = items.emplace_back();
        if (!StartStoredItem(item, resource, functions, transaction.Get()))
            continue;
        // A server of the sibling platform is not in the database: it is reported OK and told to
        // the observers, but not broadcast.
        if (IsInterZoltResource(*resource)) {
            item.result.status = ResMgrStatus(RESMGR_OK);
            item.broadcast = false;
        } else if (functions.Delete) {
            // Delete also appends to furtherDeleted the resources that went with this one.
            functions.Delete(transaction.Get(), user, resource, item.result.status, item.group, furtherDeleted);
        }
    }
    CHANGE_MAP changed;
    if (CommitItems(transaction, items)) {
        // What went with the items (a group's members) is told to the observers but not broadcast.
        for (const ZOLT_RESOURCE_PTR& resource : furtherDeleted) {
            if (resource)
                changed[resource->type].push_back(resource);
        }
        CollectChanges(items, changed, messages, [](const ITEM_CHANGE& item) {
            return std::make_unique<MSG_RESOURCE_DELETE>(item.result.resource, item.group);
        });
    }
    Notify(deleteObservers_, changed);
    PostResourceMessages(messages);
    return AppendResults(items, results);
}
