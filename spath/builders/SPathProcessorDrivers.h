#pragma once

#include "platform/ResultStatus.h"

#include <string>

// What the finder's processor builders use of the processor driver manager. The manager installs its adapter;
// until then every processor is without a driver binding.
class ISPathProcessorDrivers {
public:
    virtual ~ISPathProcessorDrivers() = default;
    // Binds the processor to the driver named by its model and hands the driver its parameter text;
    // 0x10001:0x1001 when there is no such driver.
    virtual RESULT_STATUS AddProcessor(const std::string& model, const std::string& oid,
                                       const std::string& params) = 0;
    virtual void RemoveProcessor(const std::string& oid) = 0;
    // How many channels the processor's driver reports for an input: 1 without a binding.
    virtual int GetChannelCounts(const std::string& oid, int input) = 0;
};

ISPathProcessorDrivers& SPathProcessorDrivers();
// Null puts back the stand-in. The installed manager must outlive its use.
void SetSPathProcessorDrivers(ISPathProcessorDrivers* drivers);
