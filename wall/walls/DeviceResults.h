#pragma once

#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"

#include <list>
#include <string>

// The target type of the processor steps' results.
inline constexpr int kProcessorResultType = 0x1001;

// A fresh result at the end of the list, naming the command and its target.
DEVICE_CMD_RESULT& AppendDeviceResult(std::list<DEVICE_CMD_RESULT>& results, const std::string& command,
                                      const std::string& target, int targetType);

// True while "@Develop-Offline-Debug" is registered and on: device calls then report success without I/O.
bool IsOfflineDebug();
// What a device call that is not made reports (offline-debug mode): code 0, class 0x10001.
RESULT_STATUS SucceedWithoutCall(DEVICE_CMD_RESULT& result);
// How a processor answers while no driver is loaded: 0x10001:0x1001, success in offline-debug mode.
RESULT_STATUS AnswerWithoutDriver(DEVICE_CMD_RESULT& result);
