#pragma once

#include "devices/host/ControllerHost.h"
#include "devices/controllers/DevCtrlPlugin.h"
#include "devices/controllers/DeviceController.h"
#include "devices/scripts/MatrixSwitchPlan.h"
#include "model/records/ResourceRecords.h"
#include "platform/ResultStatus.h"
#include "platform/Singleton.h"
#include "store/rows/AuxiliaryData.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>

class CProcessorMgr;
class IResourceObserverRegistry;

// What the manager reaches outside the device layer.
struct DEVICE_CONTROLLER_NEIGHBOURS {
    std::function<IResourceObserverRegistry&()> resources;
    std::function<CProcessorMgr&()> processors;
    HOST_EXPORT_LOOKUP findExport;
};

// One controller per matrix, decoder and Bex5 processor, made and refreshed as the resources change; the wall
// engine's switch and release requests go through it. Controller statuses are not passed on.
class CDeviceControllerMgr : public CSingleton<CDeviceControllerMgr> {
public:
    // The resource manager, the processor driver manager and the program's exports.
    CDeviceControllerMgr();
    explicit CDeviceControllerMgr(DEVICE_CONTROLLER_NEIGHBOURS neighbours);
    ~CDeviceControllerMgr();

    // Hooks up the controllers' host functions and the built-in factory when the host exports GetDataFromResDB,
    // registers the observers of matrices, decoders and processors and the hook for stored scripts. 0x10001:0.
    RESULT_STATUS Init();
    // Empties the controllers.
    void Uninit();

    void OnResourceChanged(const std::list<ZOLT_RESOURCE_PTR>& resources);
    void OnResourceDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources);
    // The device's controller, else the error controller.
    std::shared_ptr<CDeviceController> GetController(const std::string& oid) const;

    // Switches every device of the map and writes the largest switch delay (0 for none) when asked. 0x10001:0.
    RESULT_STATUS Switch(const DEVICE_SWITCH_PLANS& plans, uint32_t value, int32_t* largestDelay);
    RESULT_STATUS Release(const DEVICE_SWITCH_PLANS& plans, uint32_t value);
    // Hands each (model, script) pair to the controllers of that model, ignoring case. 0x10001:0.
    RESULT_STATUS UpdateScripts(const TEXT_PAIR_LIST& scripts);

private:
    // Under the exclusive lock.
    void UseProcessorController(const ZOLT_RESOURCE_PTR& resource);
    void UsePluginController(const ZOLT_RESOURCE_PTR& resource);

    DEVICE_CONTROLLER_NEIGHBOURS neighbours_;
    std::shared_ptr<DevCtrlPlugin> builtinPlugin_;
    mutable std::shared_mutex lock_;
    std::map<std::string, std::shared_ptr<CDeviceController>> controllers_;
    const std::shared_ptr<CDeviceController> errorController_;
};
