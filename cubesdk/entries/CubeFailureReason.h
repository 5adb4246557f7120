#pragma once

#include "cubesdk/walls/CubeUnitParam.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"

#include <list>
#include <string>
#include <vector>

// Why the cube SDK did not do what it was asked, in words for the status bar: the serial port that cannot be
// opened, a command that did not go out on it, the cubes that did not take it and why. The wall's cubes, as the
// SDK was given them, name the port (their service URLs) and the cubes (their row and column, "01-02").

// The failed cube results (steps within steps included; results of other devices are not read); empty when
// none failed. Alike reasons are told once.
std::string CubeResultsFailure(const std::list<DEVICE_CMD_RESULT>& results, const std::vector<CUBE_UNIT_PARAM>& cubes);

// The same, where every reason names the cubes it was given for, a reason of the port or of the whole wall too
// ("cube 01-01: the command did not go out on COM3"): which cubes did not take what others took, and why.
std::string FailedCubesAndReasons(
    const std::list<DEVICE_CMD_RESULT>& results, const std::vector<CUBE_UNIT_PARAM>& cubes);

// Whether a cube operation on a wall (RunCubeOperation) answered that some of the cubes asked took it and others
// did not (0x30001:1).
bool SomeCubesTookIt(RESULT_STATUS status);

// Why a cube operation on a wall (RunCubeOperation) did not succeed: its failed cube results or, when they tell
// nothing, the SDK's own answer. Empty when the status's code is 0.
std::string CubeOperationFailure(
    RESULT_STATUS status, const std::list<DEVICE_CMD_RESULT>& results, const std::vector<CUBE_UNIT_PARAM>& cubes);

// The wall's one serial port ("COM1"), as the SDK builds the wall: every cube that is not reached through the
// cube-management service names it, and the one named last counts. Empty when no cube names one.
std::string CubeSerialPort(const std::vector<CUBE_UNIT_PARAM>& cubes);
