#pragma once

#include "devices/controllers/ErrorController.h"

#include <functional>
#include <mutex>

class CProcessorMgr;

// The controller of a processor of the Bex5 family: a switch sets each input's outputs on the processor through
// the processor driver manager.
class CKestaEPController : public CErrorController {
public:
    explicit CKestaEPController(std::function<CProcessorMgr&()> processors);

    // Keeps the resource's identifier as the processor's name.
    RESULT_STATUS Init(const ZOLT_RESOURCE_PTR& resource) override;
    RESULT_STATUS SetScript(const std::string&) override { return kDone; }
    RESULT_STATUS Reserved3(intptr_t) override { return kDone; }
    // One channel switch per input, in ascending input order; whatever the processor answers, success, and the
    // delay is left as it is.
    RESULT_STATUS Switch(const SWITCH_PLAN& plan, uint32_t value, int32_t* delay, std::string* failure) override;
    RESULT_STATUS Release(const SWITCH_PLAN&, uint32_t, std::string*) override { return kDone; }
    RESULT_STATUS Reserved6(intptr_t) override { return kDone; }
    RESULT_STATUS Reserved7(intptr_t) override { return kDone; }

private:
    static constexpr RESULT_STATUS kDone{MODULE_SERVER, 0};

    std::function<CProcessorMgr&()> processors_;
    std::mutex lock_;
    std::string processor_;
};
