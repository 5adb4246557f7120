#pragma once

#include "store/manager/ResourceDelegate.h"
#include "store/rows/AuxiliaryData.h"

#include <functional>
#include <memory>

// Told which matrix scripts were stored, as (model, script) pairs: the device controllers of those models
// take the new scripts. The device layer installs it.
using SCRIPT_UPDATE_HOOK = std::function<void(const TEXT_PAIR_LIST& scripts)>;

// Where other parts of the server hear of resource changes: observers per resource type and kind of change,
// owned by the registry from then on, and the hook for stored matrix scripts.
class IResourceObserverRegistry {
public:
    virtual ~IResourceObserverRegistry() = default;
    virtual void RegisterAddDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    virtual void RegisterModifyDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    virtual void RegisterDeleteDelegate(int type, std::unique_ptr<IRESOURCEDELEGATE> observer) = 0;
    virtual void SetScriptUpdateHook(SCRIPT_UPDATE_HOOK hook) = 0;
};
