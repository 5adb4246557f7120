#include "spath/graph/SPathFinder.h"

#include "spath/graph/SPathBuilderTable.h"
#include "spath/graph/SPathResourceStore.h"
#include "spath/graph/SPathVistor.h"
#include "spath/rules/InportRule.h"

RESULT_STATUS CSPathFinder::Init()
{
    // Starting twice would register every observer again (each change then built twice) and put rules with
    // empty counts in place while windows hold channels.
    if (initialised)
        return RESULT_STATUS(MODULE_SERVER, 0);
    const RESULT_STATUS status = CSPathVistor::GetInstance().Init();
    initialised = status.Succeeded();
    if (!initialised)
        return status;
    LoadDeviceRules();
    RegisterObservers();
    return status;
}

void CSPathFinder::RegisterObservers()
{
    using Observer = RESOURCEDELEGATE<CSPathFinder>;
    SPathBuilderMap observed;
    SPathBuilderTable::CopyTo(observed);
    // Signals are read from the store when a search needs them; they are not devices of the graph.
    observed.erase(RT_SIGNAL);
    ISPathResourceStore& store = SPathResourceStore();
    for (const auto& [type, builder] : observed) {
        store.RegisterAddDelegate(type, std::make_unique<Observer>(this, &CSPathFinder::OnResourcesAdded));
        store.RegisterModifyDelegate(type, std::make_unique<Observer>(this, &CSPathFinder::OnResourcesModified));
        store.RegisterDeleteDelegate(type, std::make_unique<Observer>(this, &CSPathFinder::OnResourcesDeleted));
    }
}

RESULT_STATUS CSPathFinder::Uninit()
{
    CSPathVistor::GetInstance().Reset();
    debugLog.reset();
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CSPathFinder::CheckDeviceRule(const std::string& deviceId, const std::string& model) const
{
    const auto entry = ruleRegistry.find(deviceId);
    if (entry != ruleRegistry.end() && entry->second && entry->second->AcceptsModel(model))
        return RESULT_STATUS(MODULE_SERVER, 0);
    return RESULT_STATUS(MODULE_SERVER, SPATH_RULE_REFUSED);
}
