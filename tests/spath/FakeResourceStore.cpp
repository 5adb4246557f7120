/*
 * Holds records in a map keyed by type and identifier, and observers in per-type lists;
 * registering only appends and never notifies.
 */
#include "spath/FakeResourceStore.h"

void CFakeResourceStore::RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    addObservers[type].push_back(std::move(observer));
}

void CFakeResourceStore::RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    modifyObservers[type].push_back(std::move(observer));
}

void CFakeResourceStore::RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    deleteObservers[type].push_back(std::move(observer));
}

ZOLT_RESOURCE_PTR CFakeResourceStore::GetResource(int type, const std::string& oid)
{
    const auto found = records.find({type, oid});
    // A missing key answers null without inserting an entry.
    return found == records.end() ? nullptr : found->second;
}

ZOLT_RESOURCE_PTR CFakeResourceStore::GetResourceByProvider(int type, const std::string& oid)
{
    return GetResource(type, oid);
}

void CFakeResourceStore::Put(ZOLT_RESOURCE_PTR record)
{
    // The key is taken before the move empties record. A record with the same type and identifier
    // is replaced.
    const std::pair<int, std::string> key(record->type, record->oid);
    records[key] = std::move(record);
}
