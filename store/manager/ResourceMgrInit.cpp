#include "store/manager/ZOLTResourceMgr.h"
#include "store/provider/ListTransaction.h"

namespace {

// The filter of the initial announcement: signals only when their output is VLINK; other types unfiltered.
constexpr uint32_t ANNOUNCE_FILTER = 2;

} // namespace

RESULT_STATUS CZOLTResourceMgr::Init()
{
    Start();
    if (!HasMainProvider())
        return ResMgrStatus(RESMGR_NO_PROVIDER);
    LoadCompatibilityList();
    RegisterOwnObservers();
    AnnounceExistingResources();
    return ResMgrStatus(RESMGR_OK);
}

void CZOLTResourceMgr::AnnounceExistingResources()
{
    // One connection per provider for the whole announcement, the main provider's first.
    const std::vector<std::shared_ptr<CResDB>> providers = Providers();
    std::vector<std::unique_ptr<CListTransaction>> connections;
    for (const std::shared_ptr<CResDB>& provider : providers)
        connections.push_back(std::make_unique<CListTransaction>(provider->Functions()));
    for (const auto& [type, observers] : addObservers_) {
        ZOLT_RESOURCE_LIST resources;
        for (size_t i = 0; i < providers.size(); ++i) {
            if (providers[i]->Functions().ListFiltered)
                providers[i]->Functions().ListFiltered(connections[i]->Get(), type, ANNOUNCE_FILTER, resources);
        }
        for (const std::unique_ptr<IRESOURCEDELEGATE>& observer : observers)
            observer->Invoke(resources);
    }
}
