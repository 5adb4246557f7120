/*
 * Adapts the resource manager to the finder's store interface. Observers are handed over with
 * their ownership, and both look-ups ask for a detailed record with the same fixed flags.
 */
#include "spath/graph/SPathManagerStore.h"

#include "store/manager/ZOLTResourceMgr.h"

namespace {

// The manager's look-up flags for a plain detailed read.
constexpr bool kDetailed = true;
// These two flags are passed as they stand to both look-ups; their meaning lies with the manager.
constexpr bool kLookupFlag1 = false;
constexpr bool kLookupFlag2 = true;

} // namespace

void CSPathManagerStore::RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    manager_.RegisterAddDelegate(type, std::move(observer));
}

void CSPathManagerStore::RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    manager_.RegisterModifyDelegate(type, std::move(observer));
}

void CSPathManagerStore::RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    manager_.RegisterDeleteDelegate(type, std::move(observer));
}

ZOLT_RESOURCE_PTR CSPathManagerStore::GetResource(int type, const std::string& oid)
{
    return manager_.GetResource(type, oid, kDetailed, kLookupFlag1, kLookupFlag2);
}

ZOLT_RESOURCE_PTR CSPathManagerStore::GetResourceByProvider(int type, const std::string& oid)
{
    // The manager's provider look-up takes the identifier last, unlike GetResource.
    return manager_.GetResourceByProvider(type, kDetailed, kLookupFlag1, kLookupFlag2, oid);
}
