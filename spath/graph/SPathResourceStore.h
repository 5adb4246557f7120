#pragma once

#include "model/records/ResourceRecords.h"
#include "store/manager/ResourceDelegate.h"

#include <memory>
#include <string>

// What the finder needs of the resource manager: its change observers and look-ups of stored records. The
// start-up installs CSPathManagerStore over the resource manager before the finder starts; until then the
// finder hears of no change and finds no record.
class ISPathResourceStore {
public:
    virtual ~ISPathResourceStore() = default;
    // The store owns the observer from then on.
    virtual void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    virtual void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    virtual void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    // The detailed record of that type and identifier; empty when there is none.
    virtual ZOLT_RESOURCE_PTR GetResource(int type, const std::string& oid) = 0;
    // The same, read from the database provider.
    virtual ZOLT_RESOURCE_PTR GetResourceByProvider(int type, const std::string& oid) = 0;
};

ISPathResourceStore& SPathResourceStore();
// Null puts back the store that registers nothing and finds nothing. The installed store must outlive its use.
void SetSPathResourceStore(ISPathResourceStore* store);
