/*
 * Keeps the resource manager's providers and observer lists, and chooses between them. Start opens
 * the main provider, AddProvider appends extra ones, Route and Providers pick among them by key or
 * in order, and UnloadProviders drops them all. Notify hands each changed type's list to the
 * observers registered in one of the three maps. The manager's own observers of external resource
 * servers pass each server to the extra provider it names, through entries 4 to 6.
 */
#include "store/manager/ZOLTResourceMgr.h"

#include "model/vocabulary/ResourceTypes.h"

void CZOLTResourceMgr::Start()
{
    // started_ is set before the provider is created, so a later call returns here even when no
    // database opened.
    if (started_)
        return;
    started_ = true;
    main_ = CResDB::Create();
}

void CZOLTResourceMgr::AddProvider(std::shared_ptr<CResDB> provider)
{
    // Null providers are dropped, so Route and the server handlers may dereference every element
    // of extra_.
    if (provider)
        extra_.push_back(std::move(provider));
}

void CZOLTResourceMgr::UnloadProviders()
{
    // Each extra provider's entry 1 runs before any pointer is dropped; once main_ is reset as
    // well, Route answers null and Providers an empty list.
    for (const std::shared_ptr<CResDB>& provider : extra_) {
        if (provider->Functions().Release)
            provider->Functions().Release();
    }
    extra_.clear();
    main_.reset();
}

void CZOLTResourceMgr::RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    if (observer)
        addObservers_[type].push_back(std::move(observer));
}

void CZOLTResourceMgr::RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    if (observer)
        modifyObservers_[type].push_back(std::move(observer));
}

void CZOLTResourceMgr::RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer)
{
    if (observer)
        deleteObservers_[type].push_back(std::move(observer));
}

std::vector<std::shared_ptr<CResDB>> CZOLTResourceMgr::Providers() const
{
    std::vector<std::shared_ptr<CResDB>> providers;
    if (main_)
        providers.push_back(main_);
    providers.insert(providers.end(), extra_.begin(), extra_.end());
    return providers;
}

std::shared_ptr<CResDB> CZOLTResourceMgr::Route(std::string_view key) const
{
    for (const std::shared_ptr<CResDB>& provider : extra_) {
        const std::string& name = provider->Name();
        // This is a prefix test that ignores case: a provider named "Ext" takes the key "ext.7"
        // but not "ex". An empty name would take every key, so it is skipped. The first match in
        // adding order wins.
        if (!name.empty() && key.size() >= name.size() && EqualsNoCase(key.substr(0, name.size()), name))
            return provider;
    }
    return main_;
}

std::shared_ptr<CResDB> CZOLTResourceMgr::ExtraProviderNamed(std::string_view name) const
{
    std::shared_ptr<CResDB> last;
    // The scan does not stop at a match: of two providers named "A", the one added later answers.
    for (const std::shared_ptr<CResDB>& provider : extra_) {
        if (EqualsNoCase(provider->Name(), name))
            last = provider;
    }
    return last;
}

void CZOLTResourceMgr::Notify(const OBSERVER_MAP& observers, const CHANGE_MAP& changed) const
{
    // CHANGE_MAP is ordered by type, so observers hear type by type, ascending; types without
    // observers are passed over.
    for (const auto& [type, resources] : changed) {
        const auto registered = observers.find(type);
        if (registered == observers.end())
            continue;
        for (const std::unique_ptr<IRESOURCEDELEGATE>& observer : registered->second)
            observer->Invoke(resources);
    }
}

void CZOLTResourceMgr::RegisterOwnObservers()
{
    using OWN = RESOURCEDELEGATE<CZOLTResourceMgr>;
    RegisterAddDelegate(RT_THIRDRESOURCESERVER, std::make_unique<OWN>(this, &CZOLTResourceMgr::OnExternalServersAdded));
    RegisterModifyDelegate(
        RT_THIRDRESOURCESERVER, std::make_unique<OWN>(this, &CZOLTResourceMgr::OnExternalServersModified));
    RegisterDeleteDelegate(
        RT_THIRDRESOURCESERVER, std::make_unique<OWN>(this, &CZOLTResourceMgr::OnExternalServersDeleted));
}

// An external resource server is served by the extra provider named by its model.
void CZOLTResourceMgr::OnExternalServersAdded(const ZOLT_RESOURCE_LIST& servers)
{
    for (const ZOLT_RESOURCE_PTR& server : servers) {
        // Records that are not V3RD_RESOURCE_SERVER are skipped, and so are models that name no
        // extra provider.
        const auto* record = dynamic_cast<const V3RD_RESOURCE_SERVER*>(server.get());
        const std::shared_ptr<CResDB> provider = record ? ExtraProviderNamed(record->model) : nullptr;
        if (provider && provider->Functions().ExternalServerAdded)
            provider->Functions().ExternalServerAdded(server);
    }
}

void CZOLTResourceMgr::OnExternalServersModified(const ZOLT_RESOURCE_LIST& servers)
{
    for (const ZOLT_RESOURCE_PTR& server : servers) {
        const auto* record = dynamic_cast<const V3RD_RESOURCE_SERVER*>(server.get());
        const std::shared_ptr<CResDB> provider = record ? ExtraProviderNamed(record->model) : nullptr;
        bool changed = false;
        if (provider && provider->Functions().ExternalServerModified)
            provider->Functions().ExternalServerModified(server, changed);
    }
}

// A deleted server names its provider after the first "." of its identifier.
void CZOLTResourceMgr::OnExternalServersDeleted(const ZOLT_RESOURCE_LIST& servers)
{
    for (const ZOLT_RESOURCE_PTR& server : servers) {
        // For the identifier "srv.Ext" the provider named "Ext" is asked; a null server, or an
        // identifier without a dot, reaches no provider.
        const size_t dot = server ? server->oid.find('.') : std::string::npos;
        const std::shared_ptr<CResDB> provider
            = dot == std::string::npos ? nullptr : ExtraProviderNamed(std::string_view(server->oid).substr(dot + 1));
        if (provider && provider->Functions().ExternalServerDeleted)
            provider->Functions().ExternalServerDeleted(server);
    }
}
