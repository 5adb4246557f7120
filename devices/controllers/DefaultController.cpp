#include "devices/controllers/DefaultController.h"

#include "devices/host/ControllerHost.h"
#include "devices/ports/PortChoice.h"
#include "model/records/DeviceRecords.h"

#include <mutex>

CDefaultController::~CDefaultController() = default;

std::string CDefaultController::GetModel()
{
    std::shared_lock lock(lock_);
    return model_;
}

RESULT_STATUS CDefaultController::Init(const ZOLT_RESOURCE_PTR& resource)
{
    const auto device = std::dynamic_pointer_cast<ZOLT_DEVICE_RESOURCE>(resource);
    if (!device)
        return kFailed;
    std::unique_lock lock(lock_);
    LoadModelScript(device->model);
    SelectPort(mainPort_, device->ctrlstring);
    extraPorts_.clear();
    if (const auto url = BuildPortUrl(device->extra)) {
        std::unique_ptr<CCommBase> port;
        SelectPort(port, *url);
        extraPorts_.push_back(std::move(port));
    }
    return kOk;
}

// A device that changed to a model without a script drops the old model's script, so that it is never driven
// with another model's commands; the model is kept even then, so that a script stored later reaches it.
void CDefaultController::LoadModelScript(const std::string& deviceModel)
{
    std::string script;
    GetDataFromResDBFunc* const lookup = ControllerScriptLookup();
    if (lookup && lookup("SCRIPT_MATRIX", deviceModel, script).Succeeded() && !script.empty()) {
        model_ = deviceModel;
        runner_.Compile(script);
        return;
    }
    if (deviceModel != model_) {
        runner_.Forget();
        model_ = deviceModel;
    }
}

RESULT_STATUS CDefaultController::SetScript(const std::string& script)
{
    std::unique_lock lock(lock_);
    runner_.Compile(script);
    return kOk;
}

RESULT_STATUS CDefaultController::Switch(const SWITCH_PLAN& plan, uint32_t, int32_t* delay)
{
    RunForEachPort(plan, delay, false);
    return kOk;
}

RESULT_STATUS CDefaultController::Release(const SWITCH_PLAN& plan, uint32_t)
{
    RunForEachPort(plan, nullptr, true);
    return kOk;
}

// Exclusive: the runner is not thread-safe.
void CDefaultController::RunForEachPort(const SWITCH_PLAN& plan, int32_t* delay, bool release)
{
    std::unique_lock lock(lock_);
    if (mainPort_)
        runner_.Run(*mainPort_, plan, delay, release);
    for (const std::unique_ptr<CCommBase>& port : extraPorts_) {
        if (port)
            runner_.Run(*port, plan, delay, release);
    }
}

size_t CDefaultController::PortCount()
{
    std::shared_lock lock(lock_);
    return (mainPort_ ? 1 : 0) + extraPorts_.size();
}

std::shared_ptr<CDeviceController> CreateDefaultController(const ZOLT_RESOURCE_PTR& resource)
{
    auto controller = std::make_shared<CDefaultController>();
    controller->Init(resource);
    return controller;
}
