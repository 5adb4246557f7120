/*
 * Holds the store the finder uses, starting with one that ignores observers and finds no record.
 */
#include "spath/graph/SPathResourceStore.h"

namespace {

class CNoResourceStore : public ISPathResourceStore {
public:
    void RegisterAddDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterModifyDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    void RegisterDeleteDelegate(int, std::unique_ptr<IRESOURCEDELEGATE>) override {}
    ZOLT_RESOURCE_PTR GetResource(int, const std::string&) override { return nullptr; }
    ZOLT_RESOURCE_PTR GetResourceByProvider(int, const std::string&) override { return nullptr; }
};

CNoResourceStore noStore;
// Both store and pointer are static, so SPathResourceStore always has a store to return, even
// before any installation.
ISPathResourceStore* installed = &noStore;

} // namespace

ISPathResourceStore& SPathResourceStore()
{
    return *installed;
}

void SetSPathResourceStore(ISPathResourceStore* store)
{
    // Null goes back to the empty store, never to a null pointer.
    installed = store ? store : &noStore;
}
