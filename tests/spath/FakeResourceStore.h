#pragma once

#include "spath/graph/SPathResourceStore.h"

#include <list>
#include <map>
#include <utility>
#include <vector>

// An in-memory resource store: records by (type, identifier) and the observers registered per type.
class CFakeResourceStore : public ISPathResourceStore {
public:
    void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) override;
    ZOLT_RESOURCE_PTR GetResource(int type, const std::string& oid) override;
    ZOLT_RESOURCE_PTR GetResourceByProvider(int type, const std::string& oid) override;

    void Put(ZOLT_RESOURCE_PTR record);

    using OBSERVER_MAP = std::map<int, std::vector<std::unique_ptr<IRESOURCEDELEGATE>>>;
    // Hands every observer of the map the changed resources of its type, types ascending, as the resource
    // manager does after a change.
    static void Announce(const OBSERVER_MAP& observers, const std::list<ZOLT_RESOURCE_PTR>& resources);

    std::map<std::pair<int, std::string>, ZOLT_RESOURCE_PTR> records;
    OBSERVER_MAP addObservers;
    OBSERVER_MAP modifyObservers;
    OBSERVER_MAP deleteObservers;
};

// Installs the store for the finder while it lives.
class CInstalledResourceStore {
public:
    explicit CInstalledResourceStore(ISPathResourceStore& store) { SetSPathResourceStore(&store); }
    ~CInstalledResourceStore() { SetSPathResourceStore(nullptr); }
    CInstalledResourceStore(const CInstalledResourceStore&) = delete;
    CInstalledResourceStore& operator=(const CInstalledResourceStore&) = delete;
};
