/*
 * Decides which controller each added or modified resource gets. Processor-family models get a
 * CKestaEPController, other processors lose their entry, and every other device is served by the
 * built-in or fallback factory. All of this runs under the manager's exclusive lock, and Entry
 * keeps each entry's name and type current.
 */
#include "devices/controllers/DeviceControllerMgr.h"

#include "devices/controllers/KestaEPController.h"
#include "devices/processors/ProcessorMgr.h"
#include "model/records/DeviceRecords.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"

#include <mutex>

namespace {

constexpr const char* kBoundProcessorModel = "Velmora Bex5500EP";
constexpr const char* kProcessorFamily = "Velmora Bex5";
constexpr const char* kMatrixOfTheFamily = "Velmora Bex500";

bool IsProcessorFamily(const std::string& model)
{
    // The match is a case-insensitive substring test that excludes the one matrix model containing
    // the family text: "Velmora Bex5500EP" is in the family, "Velmora Bex500" is not.
    return FindNoCase(model, kProcessorFamily) != std::string::npos && !EqualsNoCase(model, kMatrixOfTheFamily);
}

} // namespace

// A device whose model moved between the processor family and other models gets a controller of the class it
// now needs, and a processor that left the family none.
void CDeviceControllerMgr::OnResourceChanged(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    std::unique_lock lock(lock_);
    for (const ZOLT_RESOURCE_PTR& resource : resources) {
        const auto device = std::dynamic_pointer_cast<BASE_DEVICE_RESOURCE>(resource);
        // Resources that are not device records are skipped and keep whatever entry they had.
        if (!device)
            continue;
        // The bound model is handed to the processor manager on every add or modify, before the
        // controller is chosen.
        if (EqualsNoCase(device->model, kBoundProcessorModel))
            neighbours_.processors().AddProcessor(device->model, device->oid, device->ctrlstring);
        if (IsProcessorFamily(device->model))
            UseProcessorController(resource);
        else if (resource->type == RT_PROCESSOR)
            controllers_.erase(resource->oid);
        else
            UsePluginController(resource);
    }
}

CDeviceControllerMgr::CONTROLLED_DEVICE& CDeviceControllerMgr::Entry(const ZOLT_RESOURCE_PTR& resource)
{
    // operator[] creates an empty entry for a new oid, so the entry exists even when no controller
    // ends up in it.
    CONTROLLED_DEVICE& device = controllers_[resource->oid];
    device.name = resource->name;
    device.type = resource->type;
    return device;
}

void CDeviceControllerMgr::UseProcessorController(const ZOLT_RESOURCE_PTR& resource)
{
    std::shared_ptr<CDeviceController>& controller = Entry(resource).controller;
    // An existing processor controller is kept and only re-initialised; any other kind is
    // replaced.
    if (!dynamic_cast<CKestaEPController*>(controller.get()))
        controller = std::make_shared<CKestaEPController>(neighbours_.processors);
    controller->Init(resource);
}

void CDeviceControllerMgr::UsePluginController(const ZOLT_RESOURCE_PTR& resource)
{
    std::shared_ptr<CDeviceController>& controller = Entry(resource).controller;
    // Any other existing controller is re-initialised in place. A missing controller, or a former
    // processor controller, is replaced by the factory's result, which may be empty and on which
    // this code calls no Init.
    if (controller && !dynamic_cast<CKestaEPController*>(controller.get())) {
        controller->Init(resource);
        return;
    }
    const DevCtrlPlugin& plugin = builtinPlugin_ ? *builtinPlugin_ : FallbackPlugin();
    controller = plugin.factory(resource);
}
