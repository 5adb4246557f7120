/*
 * Keeps processors registered for every input device of the model and closes windows when a device
 * changes picture count or goes away. Init registers the same add, modify and delete observers for
 * DVS and managed devices. Adds and modifications both pass through OnDevicesChanged, which builds
 * each device's input URL and registers the processor when the device is new or its URL changed.
 * Devices whose picture count changed are collected, as is every deleted device of the model.
 * Their windows close after the lock on the input map is released.
 */
#include "wall/special/BexDRW7100Mgr.h"

#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "wall/special/MDeviceWall.h"
#include "wall/special/PreviewWall.h"
#include "wall/walls/MultiWall.h"

#include <memory>

namespace {

std::shared_ptr<ZOLT_DEVICE_RESOURCE> DeviceOfModel(const ZOLT_RESOURCE_PTR& resource)
{
    auto device = std::dynamic_pointer_cast<ZOLT_DEVICE_RESOURCE>(resource);
    // Only device resources of the model, with case ignored, pass; anything else becomes null and
    // is skipped.
    return device && EqualsNoCase(device->model, kBexDRW7100Model) ? device : nullptr;
}

} // namespace

CBexDRW7100Mgr::CBexDRW7100Mgr()
    : CBexDRW7100Mgr(CMultiWall::GetInstance(), CMDeviceWall::GetInstance(), CPreviewWall::GetInstance())
{
}

CBexDRW7100Mgr::CBexDRW7100Mgr(CMultiWall& multiWall, CMDeviceWall& matrixWall, CPreviewWall& previewWall)
    : multiWall_(multiWall), matrixWall_(matrixWall), previewWall_(previewWall)
{
}

RESULT_STATUS CBexDRW7100Mgr::Init()
{
    using OBSERVER = RESOURCEDELEGATE<CBexDRW7100Mgr>;
    IWallResourceMgr& resources = *multiWall_.Neighbours().resources;
    for (int type : {RT_DVS, RT_MDEVICE}) {
        resources.RegisterAddDelegate(type, std::make_unique<OBSERVER>(this, &CBexDRW7100Mgr::OnDevicesAdded));
        resources.RegisterModifyDelegate(type, std::make_unique<OBSERVER>(this, &CBexDRW7100Mgr::OnDevicesModified));
        resources.RegisterDeleteDelegate(type, std::make_unique<OBSERVER>(this, &CBexDRW7100Mgr::OnDevicesDeleted));
    }
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CBexDRW7100Mgr::OnDevicesAdded(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    OnDevicesChanged(resources);
}

void CBexDRW7100Mgr::OnDevicesModified(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    OnDevicesChanged(resources);
}

void CBexDRW7100Mgr::OnDevicesChanged(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    IWallProcessorMgr& processors = *multiWall_.Neighbours().processors;
    std::set<std::string> closing;
    {
        std::lock_guard guard(lock_);
        for (const ZOLT_RESOURCE_PTR& resource : resources) {
            const auto device = DeviceOfModel(resource);
            if (!device)
                continue;
            // BuildInputUrl overwrites 4 only when the device has an N-Screen property.
            int pictures = 4;
            const std::string url = BuildInputUrl(*device, pictures);
            // try_emplace leaves an existing entry untouched, so its old URL and picture count are
            // still there to compare.
            const auto [entry, added] = inputs_.try_emplace(device->oid, INPUT{url, pictures});
            // An unchanged URL, ignoring case, means no re-registration and no closing.
            if (!added && EqualsNoCase(entry->second.url, url))
                continue;
            processors.AddProcessor(device->model, device->oid, url);
            if (!added) {
                // Going from 4 to 9 pictures closes the device's windows; a new URL with the same
                // count only re-registers the processor.
                if (entry->second.pictures != pictures)
                    closing.insert(device->oid);
                entry->second = INPUT{url, pictures};
            }
        }
    }
    // Windows are closed outside the lock, so the walls never run under it.
    CloseWindowsOfDevices(closing);
}

void CBexDRW7100Mgr::OnDevicesDeleted(const std::list<ZOLT_RESOURCE_PTR>& resources)
{
    IWallProcessorMgr& processors = *multiWall_.Neighbours().processors;
    std::set<std::string> closing;
    {
        std::lock_guard guard(lock_);
        for (const ZOLT_RESOURCE_PTR& resource : resources) {
            // Deletion casts to the wider BASE_DEVICE_RESOURCE type and checks the model itself.
            const auto device = std::dynamic_pointer_cast<BASE_DEVICE_RESOURCE>(resource);
            if (!device || !EqualsNoCase(device->model, kBexDRW7100Model))
                continue;
            processors.RemoveProcessor(device->oid);
            inputs_.erase(device->oid);
            // Every deleted device of the model has its windows closed, whether or not it was ever
            // in the input map.
            closing.insert(device->oid);
        }
    }
    CloseWindowsOfDevices(closing);
}

void CBexDRW7100Mgr::CloseWindowsOfDevices(const std::set<std::string>& oids)
{
    if (oids.empty())
        return;
    matrixWall_.CloseWindowsOfDevices(oids);
    previewWall_.CloseWindowsOfDevices(oids);
}

std::map<std::string, CBexDRW7100Mgr::INPUT> CBexDRW7100Mgr::Inputs()
{
    std::lock_guard guard(lock_);
    // The copy is made under the lock, so callers never touch the live map.
    return inputs_;
}
