#include "spath/graph/SPathResourceStore.h"

#include "spath/graph/InstalledService.h"

namespace {

class CNoResourceStore : public ISPathResourceStore {
public:
    void RegisterAddDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterModifyDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterDeleteDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    ZOLT_RESOURCE_PTR GetResource(int, const std::string&) override { return nullptr; }
    ZOLT_RESOURCE_PTR GetResourceByProvider(int, const std::string&) override { return nullptr; }
};

using InstalledStore = InstalledService<ISPathResourceStore, CNoResourceStore>;

} // namespace

ISPathResourceStore& SPathResourceStore()
{
    return InstalledStore::Get();
}

void SetSPathResourceStore(ISPathResourceStore* store)
{
    InstalledStore::Install(store);
}
