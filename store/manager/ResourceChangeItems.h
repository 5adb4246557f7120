#pragma once

#include "core/messages/BroadcastMessage.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/provider/ListTransaction.h"

#include <string>
#include <vector>

// The items of one change list of the resource manager.

// One item: its result, the group that the database reported, and whether it is broadcast.
struct ITEM_CHANGE {
    RESOURCE_OPRESULT result;
    std::string group;
    bool broadcast = true;
};
using ITEM_CHANGES = std::vector<ITEM_CHANGE>;

// Commits the list; when the commit fails, every item that had succeeded fails with it.
bool CommitItems(CListTransaction& transaction, ITEM_CHANGES& items);

bool IsGroupRecord(const ZOLT_RESOURCE& resource);
// A plain record of type 1 as the group record that the database, the observers and the window expect.
ZOLT_RESOURCE_PTR GroupRecord(const ZOLT_RESOURCE& resource, int memberType);
// The member type of the group on the list's connection; 0 without the entry.
int GroupMemberType(const RESDB_FUNCTIONS& functions, CppSQLite3DB* db, const std::string& groupId);

// The record of an item of a modify or delete list; false for a missing resource. The database gets a plain
// group record as given, while the result, the message and the observers get the group as stored.
bool StartStoredItem(ITEM_CHANGE& item, const ZOLT_RESOURCE_PTR& resource, const RESDB_FUNCTIONS& functions,
    CppSQLite3DB* db);

// Without a provider nothing of the list is tried: every item is refused with 0x10001:0x1000.
ITEM_CHANGES RefusedItems(const ZOLT_RESOURCE_LIST& resources);

// The resources of the items that succeeded by type, and the messages of those that are broadcast.
template <class MakeMessage>
void CollectChanges(const ITEM_CHANGES& items, CZOLTResourceMgr::CHANGE_MAP& changed, VMSG_LIST& messages,
    MakeMessage&& makeMessage)
{
    for (const ITEM_CHANGE& item : items) {
        if (item.result.status.Failed())
            continue;
        if (item.broadcast)
            messages.push_back(makeMessage(item));
        changed[item.result.resource->type].push_back(item.result.resource);
    }
}

// Appends the items' results and answers the list status.
RESULT_STATUS AppendResults(const ITEM_CHANGES& items, RESOURCE_OPRESULT_LIST& results);

// Posts the messages; what the broadcaster does not take is deleted.
void PostResourceMessages(VMSG_LIST& messages);
