#pragma once

#include "devices/ports/CommBase.h"
#include "devices/controllers/DeviceController.h"
#include "devices/scripts/MatrixScriptRunner.h"

#include <memory>
#include <shared_mutex>
#include <vector>

// The controller of a matrix-type device: runs its model's matrix script and writes the command bytes to the
// port of the device's address and to the extra port that its parameters name. Results are the plain values 0
// and -1, without a module tag; what a port did not get is told beside them.
class CDefaultController : public CDeviceController {
public:
    static constexpr RESULT_STATUS kOk{};
    static constexpr RESULT_STATUS kFailed = RESULT_STATUS::FromValue(~uint64_t{0});

    CDefaultController() = default;
    ~CDefaultController() override;

    std::string GetModel() override;
    // -1 for a resource that is not a device. Otherwise loads the script of the device's model, (re)opens the
    // main port of its address and makes the extra port anew.
    RESULT_STATUS Init(const ZOLT_RESOURCE_PTR& resource) override;
    // Compiles the script in place of the current one; the model stays.
    RESULT_STATUS SetScript(const std::string& script) override;
    RESULT_STATUS Reserved3(intptr_t) override { return kOk; }
    // Runs the script for the main port, then for the extra port, each writing its switch delay. 0 also when a
    // port did not get every command: the failure then says why, a line or more per such port (the port's own
    // reason with how many writes did not go out, the script's, or that the model has no script). A port that
    // failed a write is not tried again in that request.
    RESULT_STATUS Switch(const SWITCH_PLAN& plan, uint32_t value, int32_t* delay, std::string* failure) override;
    RESULT_STATUS Release(const SWITCH_PLAN& plan, uint32_t value, std::string* failure) override;
    RESULT_STATUS Reserved6(intptr_t) override { return kOk; }
    RESULT_STATUS Reserved7(intptr_t) override { return kOk; }
    RESULT_STATUS Reserved8(intptr_t, intptr_t, intptr_t, intptr_t) override { return kFailed; }
    RESULT_STATUS Reserved9(intptr_t, intptr_t, intptr_t) override { return kFailed; }
    RESULT_STATUS Reserved10(intptr_t, intptr_t) override { return kFailed; }

    // How many ports the controller holds.
    size_t PortCount();

private:
    void LoadModelScript(const std::string& deviceModel);
    void Compile(const std::string& script);
    // Writes why each port did not get every command to failure when given; empty when all did.
    void RunForEachPort(const SWITCH_PLAN& plan, int32_t* delay, bool release, std::string* failure);
    std::string RunForPort(CCommBase& port, const SWITCH_PLAN& plan, int32_t* delay, bool release);

    std::shared_mutex lock_;
    std::string model_;
    std::string address_;
    // The lines of the last compile of the model's script that failed; empty while it compiled or there is none.
    std::string compileFailure_;
    // Declared so that the runner goes first, then the extra ports, then the main port.
    std::unique_ptr<CCommBase> mainPort_;
    std::vector<std::unique_ptr<CCommBase>> extraPorts_;
    CMatrixScriptRunner runner_;
};

// The built-in controller factory: a new controller initialised with the resource.
std::shared_ptr<CDeviceController> CreateDefaultController(const ZOLT_RESOURCE_PTR& resource);
