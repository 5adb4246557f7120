/*
 * Provides an in-memory resource store and an installer object that makes a given store the
 * finder's store for the installer's lifetime. Tests fill records with Put and then hand the
 * registered observers the records themselves.
 */
#pragma once

#include "spath/graph/SPathResourceStore.h"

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
    // The provider look-up answers exactly as the plain one.
    ZOLT_RESOURCE_PTR GetResourceByProvider(int type, const std::string& oid) override;

    void Put(ZOLT_RESOURCE_PTR record);

    // Ordered maps keep records and observers in key order, so walking them gives the same order
    // every time.
    std::map<std::pair<int, std::string>, ZOLT_RESOURCE_PTR> records;
    std::map<int, std::vector<std::unique_ptr<IRESOURCEDELEGATE>>> addObservers;
    std::map<int, std::vector<std::unique_ptr<IRESOURCEDELEGATE>>> modifyObservers;
    std::map<int, std::vector<std::unique_ptr<IRESOURCEDELEGATE>>> deleteObservers;
};

// Installs the store for the finder while it lives.
class CInstalledResourceStore {
public:
    explicit CInstalledResourceStore(ISPathResourceStore& store) { SetSPathResourceStore(&store); }
    // The destructor leaves no store installed, whatever was installed before it.
    ~CInstalledResourceStore() { SetSPathResourceStore(nullptr); }
    CInstalledResourceStore(const CInstalledResourceStore&) = delete;
    CInstalledResourceStore& operator=(const CInstalledResourceStore&) = delete;
};
