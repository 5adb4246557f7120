#pragma once

#include "devices/controllers/DeviceController.h"

#include <functional>
#include <memory>

// Where device controllers come from: a factory, and a release function called when the last owner lets go.
struct DevCtrlPlugin {
    using FACTORY = std::function<std::shared_ptr<CDeviceController>(const ZOLT_RESOURCE_PTR& resource)>;

    DevCtrlPlugin(FACTORY makeController, void (*releaseFunction)());
    ~DevCtrlPlugin();
    DevCtrlPlugin(const DevCtrlPlugin&) = delete;
    DevCtrlPlugin& operator=(const DevCtrlPlugin&) = delete;

    FACTORY factory;
    void (*release)() = nullptr;
};

// The built-in record: default controllers; its release lets go of the controllers' debug log.
std::shared_ptr<DevCtrlPlugin> MakeBuiltinPlugin();
// The record used when there is no built-in one: error controllers. It lives as long as the process.
DevCtrlPlugin& FallbackPlugin();
