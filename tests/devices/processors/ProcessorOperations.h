#pragma once

#include "devices/processors/ProcessorMgr.h"

#include <string>
#include <vector>

// One per-processor operation on the processor "P1" with fixed arguments.
struct PROCESSOR_OPERATION {
    const char* name;
    RESULT_STATUS (*call)(CProcessorMgr& processors, DEVICE_CMD_RESULT& result);
    // The slot the driver gets the call and the result record in, with the arguments it gets.
    int slot = 0;
    std::vector<std::string> args = {};
    // Whether the operation answers what the driver answers; else success.
    bool passesStatus = true;
};

inline constexpr RESULT_STATUS kDone(MODULE_SERVER, 0);
inline constexpr RESULT_STATUS kNotFound(MODULE_SERVER, 0x1001);
// What the test driver is told to answer where a test tells its answer from success.
inline constexpr RESULT_STATUS kDriverStatus(MODULE_SERVER, 0x77);

// A record as a caller hands it in, so a change shows.
DEVICE_CMD_RESULT CallerRecord();
// Every status-returning operation answers the status and leaves the caller's record as it was.
void ExpectEveryOperationAnswersUntouched(CProcessorMgr& processors, RESULT_STATUS expected);

// The operations whose slot gets the caller's result record.
const std::vector<PROCESSOR_OPERATION>& RecordOperations();
// Every other status-returning operation (no slot, a slot without the record, or several slots).
const std::vector<PROCESSOR_OPERATION>& OtherOperations();
