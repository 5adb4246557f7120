/*
 * Sends switch plans to a processor through the processor manager, naming the processor by the oid
 * that Init stored; the mutex guards only that name.
 */
#include "devices/controllers/KestaEPController.h"

#include "devices/processors/ProcessorMgr.h"

CKestaEPController::CKestaEPController(std::function<CProcessorMgr&()> processors)
    : processors_(std::move(processors))
{
}

RESULT_STATUS CKestaEPController::Init(const ZOLT_RESOURCE_PTR& resource)
{
    std::lock_guard guard(lock_);
    processor_ = resource->oid;
    return kDone;
}

RESULT_STATUS CKestaEPController::Switch(const SWITCH_PLAN& plan, uint32_t, int32_t*, std::string*)
{
    std::string processor;
    {
        std::lock_guard guard(lock_);
        // The name is copied under the lock, so the channel switches run without holding it while
        // Init may change it.
        processor = processor_;
    }
    for (const auto& [input, outputs] : plan) {
        DEVICE_CMD_RESULT result;
        processors_().SwitchChannel(processor, static_cast<int>(input),
                                    std::list<int32_t>(outputs.begin(), outputs.end()), result);
    }
    return kDone;
}
