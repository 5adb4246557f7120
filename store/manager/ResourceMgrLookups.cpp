/*
 * Read-side queries of the resource manager across its providers. Look-ups by one oid use Route to
 * reach the provider that owns it. Listings and searches walk Providers() in order, merge what
 * each finds, and query with the administrator account and a null connection. ListGroupChildren
 * merges an extra provider's children only when its member type agrees. FindCubeResources splits
 * requests by owning provider or by name and records a result for each, while ListSupportedModels
 * reads the UI model names of the main provider.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "store/manager/ZOLTResourceMgr.h"
#include "store/rows/AdminAccount.h"

#include <algorithm>

namespace {

// All listings below run as this account.
const std::string kAdministrator(ADMIN_USER_OID);

// Records the cubes that a look-up found, and the requests it left, as not found.
void RecordCubeLookUp(const ZOLT_RESOURCE_LIST& cubes, const ZOLT_RESOURCE_LIST& left, ZOLT_RESOURCE_LIST& found,
    std::vector<RESOURCE_OPRESULT>& records)
{
    // Each cube found is reported OK and added to the caller's found list.
    for (const ZOLT_RESOURCE_PTR& cube : cubes) {
        found.push_back(cube);
        records.push_back({ResMgrStatus(RESMGR_OK), cube});
    }
    for (const ZOLT_RESOURCE_PTR& request : left)
        records.push_back({ResMgrStatus(RESMGR_NOT_FOUND), request});
}

} // namespace

ZOLT_RESOURCE_PTR CZOLTResourceMgr::GetResource(int type, const std::string& oid, bool detailed, bool flag1,
    bool flag2) const
{
    const std::shared_ptr<CResDB> provider = Route(oid);
    // Null when no provider owns the oid.
    return provider ? provider->GetResource(type, detailed, flag1, flag2, oid) : nullptr;
}

ZOLT_RESOURCE_PTR CZOLTResourceMgr::GetResourceByProvider(int type, bool detailed, bool flag1, bool flag2,
    const std::string& oid) const
{
    // Only the order of the arguments differs from GetResource.
    return GetResource(type, oid, detailed, flag1, flag2);
}

ZOLT_RESOURCE_PTR CZOLTResourceMgr::FindFirstResource(int type, const RESDB_CONTEXT& context) const
{
    // The first provider in Providers() order that finds a match wins.
    for (const std::shared_ptr<CResDB>& provider : Providers()) {
        if (ZOLT_RESOURCE_PTR found = provider->FindFirst(type, context))
            return found;
    }
    return nullptr;
}

RESULT_STATUS CZOLTResourceMgr::ListAllResources(int type, bool detailed, ZOLT_RESOURCE_LIST& list) const
{
    for (const std::shared_ptr<CResDB>& provider : Providers()) {
        if (provider->Functions().ListAll)
            provider->Functions().ListAll(nullptr, kAdministrator, type, detailed, list);
    }
    // A default status is returned whatever the providers did.
    return RESULT_STATUS();
}

RESULT_STATUS CZOLTResourceMgr::ListGroupChildren(const std::string& groupId, int& memberType,
    ZOLT_RESOURCE_LIST& members, ZOLT_RESOURCE_LIST& subgroups) const
{
    // The main provider answers first, so its member type is the one the others must match.
    if (main_ && main_->Functions().ListGroupChildren)
        main_->Functions().ListGroupChildren(nullptr, kAdministrator, groupId, false, memberType, members, subgroups);
    // Another provider's children join only when they are of the same kind.
    for (const std::shared_ptr<CResDB>& provider : extra_) {
        if (!provider->Functions().ListGroupChildren)
            continue;
        int providerType = RT_NOTSUPPORTED;
        ZOLT_RESOURCE_LIST providerMembers;
        ZOLT_RESOURCE_LIST providerSubgroups;
        provider->Functions().ListGroupChildren(
            nullptr, kAdministrator, groupId, false, providerType, providerMembers, providerSubgroups);
        // When the main provider gave no type, the first extra provider that answers sets it; e.g.
        // if provider A reports type T, A's children join, and provider B reporting another type
        // is skipped.
        if (memberType == RT_NOTSUPPORTED)
            memberType = providerType;
        if (providerType == memberType) {
            // splice moves the nodes, leaving the provider's lists empty.
            members.splice(members.end(), providerMembers);
            subgroups.splice(subgroups.end(), providerSubgroups);
        }
    }
    return RESULT_STATUS();
}

RESULT_STATUS CZOLTResourceMgr::FindCubeResources(const ZOLT_RESOURCE_LIST& requests, ZOLT_RESOURCE_LIST& found,
    RESOURCE_OPRESULT_LIST& results) const
{
    if (requests.empty())
        return ResMgrStatus(RESMGR_OK);
    std::vector<RESOURCE_OPRESULT> records;
    ZOLT_RESOURCE_LIST names;
    std::vector<std::pair<std::shared_ptr<CResDB>, ZOLT_RESOURCE_LIST>> byProvider;
    for (const ZOLT_RESOURCE_PTR& request : requests) {
        // Requests of unsupported type are reported OK without a look-up.
        if (request && request->type == RT_NOTSUPPORTED) {
            records.push_back({ResMgrStatus(RESMGR_OK), request});
        } else if (request && !request->oid.empty()) {
            const std::shared_ptr<CResDB> provider = Route(request->oid);
            auto entry = std::find_if(byProvider.begin(), byProvider.end(), [&](const auto& e) { return e.first == provider; });
            if (entry == byProvider.end())
                entry = byProvider.insert(byProvider.end(), {provider, {}});
            entry->second.push_back(request);
        } else if (request && !request->name.empty()) {
            names.push_back(request);
        } else {
            // A null request, or one with neither oid nor name, has no key.
            records.push_back({ResMgrStatus(RESMGR_NO_KEY), request});
        }
    }
    if (!names.empty()) {
        ZOLT_RESOURCE_LIST cubes;
        for (const std::shared_ptr<CResDB>& provider : Providers()) {
            if (!names.empty() && provider->Functions().FindByNames)
                provider->Functions().FindByNames(nullptr, RT_UNIT, true, names, cubes);
        }
        RecordCubeLookUp(cubes, names, found, records);
    }
    for (auto& [provider, oids] : byProvider) {
        ZOLT_RESOURCE_LIST cubes;
        const RESDB_FUNCTIONS* functions = provider ? &provider->Functions() : nullptr;
        // Lookup is preferred over FindByOids; a null provider, or one with neither entry, finds
        // nothing, so its requests are all reported not found.
        if (functions && functions->Lookup)
            functions->Lookup(nullptr, RT_UNIT, true, false, true, oids, cubes);
        else if (functions && functions->FindByOids)
            functions->FindByOids(nullptr, RT_UNIT, true, oids, cubes);
        RecordCubeLookUp(cubes, oids, found, records);
    }
    // Results come out grouped, not in request order: requests settled in the first pass come
    // first, then name look-ups, then one block per provider.
    std::vector<RESULT_STATUS> statuses;
    for (RESOURCE_OPRESULT& record : records) {
        statuses.push_back(record.status);
        results.push_back(std::move(record));
    }
    return ListStatus(statuses);
}

RESULT_STATUS CZOLTResourceMgr::ListSupportedModels(int type, std::list<std::string>& names) const
{
    if (!main_)
        return ResMgrStatus(RESMGR_NO_PROVIDER);
    MODEL_NAME_MAP models;
    if (main_->Functions().ListXmlUiModels)
        main_->Functions().ListXmlUiModels(nullptr, {type}, models);
    std::set<std::string, LessNoCase> seen;
    // Indexing creates an empty entry when the provider gave nothing for the type.
    for (const std::string& model : models[type]) {
        if (EqualsNoCase(model, "common"))
            continue;
        // For matrices the text after the first "@" is the model, which several entries may share.
        const size_t at = type == RT_MATRIX ? model.find('@') : std::string::npos;
        const std::string name = at == std::string::npos ? model : model.substr(at + 1);
        if (seen.insert(name).second)
            names.push_back(name);
    }
    // Sorting happens after duplicates are removed, so each name appears once in the sorted list.
    names.sort([](const std::string& a, const std::string& b) { return CompareLogical(a, b) < 0; });
    return ResMgrStatus(RESMGR_OK);
}
