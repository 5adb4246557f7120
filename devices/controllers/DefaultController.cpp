/*
 * Drives a matrix device by running its model's script once per port under one exclusive lock.
 * Init finds the model's script through the resource lookup and opens the main and extra ports.
 * Switch and Release run the script on each port and collect a reason for each port that fell
 * short. The port's own reason comes first, then the runner's, then the compile failure or the
 * missing script.
 */
#include "devices/controllers/DefaultController.h"

#include "devices/controllers/PortSends.h"
#include "devices/host/ControllerHost.h"
#include "devices/ports/PortChoice.h"
#include "model/records/DeviceRecords.h"

#include <mutex>
#include <utility>

CDefaultController::~CDefaultController() = default;

std::string CDefaultController::GetModel()
{
    std::shared_lock lock(lock_);
    return model_;
}

RESULT_STATUS CDefaultController::Init(const ZOLT_RESOURCE_PTR& resource)
{
    // Only device resources carry a model and an address.
    const auto device = std::dynamic_pointer_cast<ZOLT_DEVICE_RESOURCE>(resource);
    if (!device)
        return kFailed;
    std::unique_lock lock(lock_);
    LoadModelScript(device->model);
    address_ = device->ctrlstring;
    SelectPort(mainPort_, device->ctrlstring);
    // Old extra ports are dropped, so after a re-init the controller holds only the port that the
    // current parameters name.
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
    // A stored, non-empty script for the model wins; an empty script counts as none.
    if (lookup && lookup("SCRIPT_MATRIX", deviceModel, script).Succeeded() && !script.empty()) {
        model_ = deviceModel;
        Compile(script);
        return;
    }
    // For the same model, the current script is kept when the lookup finds nothing.
    if (deviceModel != model_) {
        runner_.Forget();
        compileFailure_.clear();
        model_ = deviceModel;
    }
}

void CDefaultController::Compile(const std::string& script)
{
    // The previous failure is cleared first, so it only ever describes the latest compile.
    compileFailure_.clear();
    if (!runner_.Compile(script))
        compileFailure_ = "The script of model " + model_ + " was refused.\n" + runner_.Failure();
}

RESULT_STATUS CDefaultController::SetScript(const std::string& script)
{
    std::unique_lock lock(lock_);
    Compile(script);
    return kOk;
}

RESULT_STATUS CDefaultController::Switch(const SWITCH_PLAN& plan, uint32_t, int32_t* delay, std::string* failure)
{
    // The result is always 0; anything that went wrong is reported through failure alone.
    RunForEachPort(plan, delay, false, failure);
    return kOk;
}

RESULT_STATUS CDefaultController::Release(const SWITCH_PLAN& plan, uint32_t, std::string* failure)
{
    RunForEachPort(plan, nullptr, true, failure);
    return kOk;
}

// Exclusive: the runner is not thread-safe.
void CDefaultController::RunForEachPort(const SWITCH_PLAN& plan, int32_t* delay, bool release, std::string* failure)
{
    std::unique_lock lock(lock_);
    std::string reasons;
    if (mainPort_)
        reasons += RunForPort(*mainPort_, plan, delay, release);
    for (const std::unique_ptr<CCommBase>& port : extraPorts_) {
        if (port)
            reasons += RunForPort(*port, plan, delay, release);
    }
    // With no port at all, the address line replaces any reasons.
    if (!mainPort_ && extraPorts_.empty())
        reasons = "The address \"" + address_ + "\" names no port.\n";
    if (failure)
        *failure = std::move(reasons);
}

std::string CDefaultController::RunForPort(CCommBase& port, const SWITCH_PLAN& plan, int32_t* delay, bool release)
{
    // Sends go through a wrapper that records the port's own failure for the reasons below.
    CPortSends sends(port);
    if (runner_.Run(sends, plan, delay, release))
        return {};
    // The port's reason first, then how many writes did not go out.
    if (!sends.Failure().empty())
        return sends.Failure() + "\n" + runner_.Failure();
    // Without a script the runner knows only that; the controller knows why.
    if (runner_.HasScript())
        return runner_.Failure();
    if (!compileFailure_.empty())
        return compileFailure_;
    return model_.empty() ? "No script: the device has no model.\n" : "No script for model " + model_ + ".\n";
}

size_t CDefaultController::PortCount()
{
    std::shared_lock lock(lock_);
    return (mainPort_ ? 1 : 0) + extraPorts_.size();
}

std::shared_ptr<CDeviceController> CreateDefaultController(const ZOLT_RESOURCE_PTR& resource)
{
    auto controller = std::make_shared<CDefaultController>();
    // Init's result is ignored, so a non-device resource yields a controller with no ports and no
    // script.
    controller->Init(resource);
    return controller;
}
