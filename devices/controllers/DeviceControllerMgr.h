#pragma once

#include "devices/host/ControllerHost.h"
#include "devices/controllers/DevCtrlPlugin.h"
#include "devices/controllers/DeviceController.h"
#include "devices/controllers/DeviceFailure.h"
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
// engine's switch and release requests go through it. Controller statuses are not passed on: what the devices did
// not do travels beside the answer, as failures.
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

    // Switches every device of the map and writes the largest switch delay (0 for none) when asked. 0x10001:0
    // whatever the controllers did; each device whose controller told a failure, or answered one, is appended to
    // failures when given, with the reason.
    RESULT_STATUS Switch(const DEVICE_SWITCH_PLANS& plans, uint32_t value, int32_t* largestDelay,
                         DEVICE_FAILURES* failures = nullptr);
    RESULT_STATUS Release(const DEVICE_SWITCH_PLANS& plans, uint32_t value, DEVICE_FAILURES* failures = nullptr);
    // Hands each (model, script) pair to the controllers of that model, ignoring case. 0x10001:0.
    RESULT_STATUS UpdateScripts(const TEXT_PAIR_LIST& scripts);

private:
    // A device with its controller (empty when the factory made none), named as the operator knows it.
    struct CONTROLLED_DEVICE {
        std::shared_ptr<CDeviceController> controller;
        std::string name;
        int type = 0;
    };

    // Under the exclusive lock.
    CONTROLLED_DEVICE& Entry(const ZOLT_RESOURCE_PTR& resource);
    void UseProcessorController(const ZOLT_RESOURCE_PTR& resource);
    void UsePluginController(const ZOLT_RESOURCE_PTR& resource);
    // The device's entry with the error controller in place of none; an unknown device is named by its identifier.
    CONTROLLED_DEVICE Find(const std::string& oid) const;
    // Runs the request on the device's controller outside the lock and notes what the device did not do.
    template <class Request>
    void Run(const std::string& oid, Request request, DEVICE_FAILURES* failures);

    DEVICE_CONTROLLER_NEIGHBOURS neighbours_;
    std::shared_ptr<DevCtrlPlugin> builtinPlugin_;
    mutable std::shared_mutex lock_;
    std::map<std::string, CONTROLLED_DEVICE> controllers_;
    const std::shared_ptr<CDeviceController> errorController_;
};
