/*
 * Builds the records that hand out device controllers: the built-in one pairs the default factory
 * with the release of the controllers' debug log, and the fallback makes error controllers and
 * releases nothing.
 */
#include "devices/controllers/DevCtrlPlugin.h"

#include "devices/host/ControllerHost.h"
#include "devices/controllers/DefaultController.h"
#include "devices/controllers/ErrorController.h"

DevCtrlPlugin::DevCtrlPlugin(FACTORY makeController, void (*releaseFunction)())
    : factory(std::move(makeController)), release(releaseFunction)
{
}

DevCtrlPlugin::~DevCtrlPlugin()
{
    if (release)
        release();
    release = nullptr;
}

std::shared_ptr<DevCtrlPlugin> MakeBuiltinPlugin()
{
    return std::make_shared<DevCtrlPlugin>(&CreateDefaultController, &ReleaseControllerDebugLog);
}

DevCtrlPlugin& FallbackPlugin()
{
    // This is a function-local static, made on the first call and kept until the process exits, so
    // the returned reference stays valid.
    static DevCtrlPlugin fallback(
        [](const ZOLT_RESOURCE_PTR&) -> std::shared_ptr<CDeviceController> {
            return std::make_shared<CErrorController>();
        },
        nullptr);
    return fallback;
}
