/*
 * Keeps one controller per device identifier in a map guarded by a shared mutex, and routes switch
 * and release requests to those controllers. Init picks the built-in factory record when the host
 * exports the script look-up. It then registers add, modify and delete observers for matrices,
 * decoders and processors, plus a hook for stored scripts; those observers fill and prune the map.
 * A request looks each device up under the shared lock and runs its controller after the lock is
 * released. An unhappy answer becomes a DEVICE_FAILURE entry, while Switch and Release answer
 * success regardless.
 */
#include "devices/controllers/DeviceControllerMgr.h"

#include "devices/controllers/ErrorController.h"
#include "devices/processors/ProcessorMgr.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "store/manager/ResourceObserverRegistry.h"
#include "store/manager/ZOLTResourceMgr.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {

// The success answer (module MODULE_SERVER, code 0) that Init, Switch, Release and UpdateScripts
// return.
constexpr RESULT_STATUS kDone{MODULE_SERVER, 0};

// The reason of a controller that answered a failure without telling why.
std::string AnsweredLine(RESULT_STATUS status)
{
    // snprintf truncates to the 64-byte buffer; for example, module 0x10001 with code 0x3008 gives
    // "The controller answered 0x10001:0x3008.".
    char line[64];
    std::snprintf(line, sizeof line, "The controller answered 0x%X:0x%X.\n", status.module, status.code);
    return line;
}

} // namespace

CDeviceControllerMgr::CDeviceControllerMgr()
    : CDeviceControllerMgr({[]() -> IResourceObserverRegistry& { return CZOLTResourceMgr::GetInstance(); },
                            []() -> CProcessorMgr& { return CProcessorMgr::GetInstance(); }, &FindProgramExport})
{
}

CDeviceControllerMgr::CDeviceControllerMgr(DEVICE_CONTROLLER_NEIGHBOURS neighbours)
    : neighbours_(std::move(neighbours)), errorController_(std::make_shared<CErrorController>())
{
}

CDeviceControllerMgr::~CDeviceControllerMgr() = default;

RESULT_STATUS CDeviceControllerMgr::Init()
{
    {
        // An earlier record would let go of the debug log that the hook-up below makes.
        std::unique_lock lock(lock_);
        builtinPlugin_.reset();
        // Without the script look-up export, builtinPlugin_ stays empty, and UsePluginController
        // then takes the fallback record, which makes error controllers.
        if (neighbours_.findExport(kGetDataFromResDBExport)) {
            HookUpControllerHost(neighbours_.findExport);
            builtinPlugin_ = MakeBuiltinPlugin();
        }
    }
    using OBSERVER = RESOURCEDELEGATE<CDeviceControllerMgr>;
    IResourceObserverRegistry& resources = neighbours_.resources();
    // Each of the three types gets its own observer objects; added and modified resources both go
    // to OnResourceChanged.
    for (const int type : {RT_MATRIX, RT_NDECOLLATOR, RT_PROCESSOR}) {
        resources.RegisterAddDelegate(type, std::make_unique<OBSERVER>(this, &CDeviceControllerMgr::OnResourceChanged));
        resources.RegisterModifyDelegate(type,
                                         std::make_unique<OBSERVER>(this, &CDeviceControllerMgr::OnResourceChanged));
        resources.RegisterDeleteDelegate(type,
                                         std::make_unique<OBSERVER>(this, &CDeviceControllerMgr::OnResourceDeleted));
    }
    // The hook and the observers hold the raw this pointer, so they must not fire once the manager
    // is gone.
    resources.SetScriptUpdateHook([this](const TEXT_PAIR_LIST& scripts) { UpdateScripts(scripts); });
    return kDone;
}

void CDeviceControllerMgr::Uninit()
{
    std::unique_lock lock(lock_);
    // Only the map is emptied; the observers and the script hook stay registered, so a later
    // resource change refills it.
    controllers_.clear();
}

void CDeviceControllerMgr::OnResourceDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    std::unique_lock lock(lock_);
    // Erasing an identifier that has no entry does nothing.
    for (const ZOLT_RESOURCE_PTR& resource : resources)
        controllers_.erase(resource->oid);
}

CDeviceControllerMgr::CONTROLLED_DEVICE CDeviceControllerMgr::Find(const std::string& oid) const
{
    std::shared_lock lock(lock_);
    const auto found = controllers_.find(oid);
    // A missing entry yields a copy named by the oid with type 0; an entry whose factory made no
    // controller keeps its name and type but gets the error controller.
    CONTROLLED_DEVICE device = found != controllers_.end() ? found->second : CONTROLLED_DEVICE{nullptr, oid, 0};
    if (!device.controller)
        device.controller = errorController_;
    return device;
}

std::shared_ptr<CDeviceController> CDeviceControllerMgr::GetController(const std::string& oid) const
{
    return Find(oid).controller;
}

template <class Request>
void CDeviceControllerMgr::Run(const std::string& oid, Request request, DEVICE_FAILURES* failures)
{
    // Find returns a copy that holds its own shared_ptr, so the controller stays alive even if an
    // observer erases the entry while the request runs.
    const CONTROLLED_DEVICE device = Find(oid);
    std::string reason;
    const RESULT_STATUS status = request(*device.controller, reason);
    // Nothing is appended when no list was given, or when the controller both answered code 0 and
    // wrote no reason; a reason written alongside success still counts as a failure.
    if (!failures || (reason.empty() && status.code == 0))
        return;
    failures->push_back({oid, device.name, device.type, reason.empty() ? AnsweredLine(status) : std::move(reason)});
}

RESULT_STATUS CDeviceControllerMgr::Switch(const DEVICE_SWITCH_PLANS& plans, uint32_t value, int32_t* largestDelay,
                                           DEVICE_FAILURES* failures)
{
    // Starting from 0 means an empty map, or only negative delays, reports 0; delays of 300, 0 and
    // 120 report 300.
    int32_t largest = 0;
    for (const auto& device : plans) {
        // This is reset per device, so a controller that writes no delay contributes 0 rather than
        // the previous device's value.
        int32_t delay = 0;
        Run(
            device.first,
            [&](CDeviceController& controller, std::string& reason) {
                return controller.Switch(device.second, value, &delay, &reason);
            },
            failures);
        largest = std::max(largest, delay);
    }
    if (largestDelay)
        *largestDelay = largest;
    return kDone;
}

RESULT_STATUS CDeviceControllerMgr::Release(const DEVICE_SWITCH_PLANS& plans, uint32_t value, DEVICE_FAILURES* failures)
{
    for (const auto& device : plans) {
        Run(
            device.first,
            [&](CDeviceController& controller, std::string& reason) {
                return controller.Release(device.second, value, &reason);
            },
            failures);
    }
    return kDone;
}

RESULT_STATUS CDeviceControllerMgr::UpdateScripts(const TEXT_PAIR_LIST& scripts)
{
    // An empty list returns before the lock is taken.
    if (scripts.empty())
        return kDone;
    // The shared lock keeps the map from changing while SetScript runs. A model listed twice is
    // handed both scripts in list order.
    std::shared_lock lock(lock_);
    for (const auto& [model, script] : scripts) {
        for (const auto& [oid, device] : controllers_) {
            // The null check skips entries whose factory made no controller; a stored error
            // controller reports an empty model, so it matches only an empty model name.
            if (device.controller && EqualsNoCase(device.controller->GetModel(), model))
                device.controller->SetScript(script);
        }
    }
    return kDone;
}
