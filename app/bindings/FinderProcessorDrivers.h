#pragma once

#include "devices/processors/ProcessorMgr.h"
#include "spath/builders/SPathProcessorDrivers.h"

#include <functional>

// The signal-path finder's way to the processor driver manager: a processor's model names its driver.
class CFinderProcessorDrivers : public ISPathProcessorDrivers {
public:
    // The process-wide manager, built at the first call.
    CFinderProcessorDrivers();
    explicit CFinderProcessorDrivers(std::function<CProcessorMgr&()> manager);

    RESULT_STATUS AddProcessor(const std::string& model, const std::string& oid, const std::string& params) override;
    void RemoveProcessor(const std::string& oid) override;
    int GetChannelCounts(const std::string& oid, int input) override;

private:
    std::function<CProcessorMgr&()> manager_;
};
