#pragma once

#include "devices/controllers/DeviceFailure.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "spath/graph/SwitchPlan.h"

#include <list>
#include <string>

class IWallResourceMgr;

// The target type of the processor steps' results.
inline constexpr int kProcessorResultType = 0x1001;

// A fresh result at the end of the list, naming the command and its target.
DEVICE_CMD_RESULT& AppendDeviceResult(std::list<DEVICE_CMD_RESULT>& results, const std::string& command,
                                      const std::string& target, int targetType);

// The commands of the results that tell what a window's matrix controllers did not do.
inline constexpr const char* kControllerSwitchCommand = "ControllerSwitch";
inline constexpr const char* kControllerReleaseCommand = "ControllerRelease";
// The status of a device step that failed without failing its window.
inline constexpr RESULT_STATUS kDeviceStepFailed{MODULE_SERVER, 1};
// A result per device that failed: the command, the device's name as target and its resource type, the reason as
// detail, and kDeviceStepFailed, since the window stands without the device.
void AppendControllerFailures(std::list<DEVICE_CMD_RESULT>& results, const std::string& command,
                              const DEVICE_FAILURES& failures);
// Beside those, a result per device of the map that is not among the failures: the command, the device's name as
// target (its identifier when the resources hold none) and its resource type, and 0x10001:0. A window's result so
// tells each matrix that switched for it, also when the window itself failed.
void AppendControllersDone(std::list<DEVICE_CMD_RESULT>& results, const std::string& command,
                           const SPATH_SWITCH_MAP& devices, const DEVICE_FAILURES& failures,
                           IWallResourceMgr& resources);

// True while "@Develop-Offline-Debug" is registered and on: device calls then report success without I/O.
bool IsOfflineDebug();
// What a device call that is not made reports (offline-debug mode): code 0, class 0x10001.
RESULT_STATUS SucceedWithoutCall(DEVICE_CMD_RESULT& result);
// How a processor answers while no driver is loaded: 0x10001:0x1001, success in offline-debug mode.
RESULT_STATUS AnswerWithoutDriver(DEVICE_CMD_RESULT& result);
