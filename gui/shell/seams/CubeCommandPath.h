#pragma once

#include "cubesdk/tables/CubeOperationRecords.h"
#include "platform/ResultStatus.h"

#include <string>

// Every cube command of the dialogs, the main frame and the scheme runner goes as one (key, value) pair to the
// wall in CurrentCubeWallId and the cube in CurrentCubeTarget (empty: every cube of the wall). Both texts start
// empty, keep their last value, and live under one lock: a sender sets and takes them in one step, so the GUI
// thread and the scheme runner never mix their values. The SDK's answer is dropped, except for the scene save's and
// recall's commands, whose reports depend on it; with "@Develop-Offline-Debug" registered and on, nothing is sent.

// What the cube SDK answered to a command: its status and a result per cube.
struct CUBE_COMMAND_ANSWER {
    RESULT_STATUS status;
    DEVICE_CMD_RESULT_LIST results;
};

std::string CurrentCubeWallId();
std::string CurrentCubeTarget();
void SetCurrentCubeWallId(const std::string& wallId);
void SetCurrentCubeTarget(const std::string& cubeId);

void SendCubeCommand(const std::string& key, const std::string& value);
// SendCubeCommand("OSDMENU", keyCode).
void SendCubeOsdKey(const std::string& keyCode);
// Sets the wall and sends to it with the current target, in one step, answering what the SDK did (scene save and
// activation, scheme runner); in offline-debug mode 0x10001:0 with no result, as nothing is sent.
CUBE_COMMAND_ANSWER RunCubeCommandOnWall(const std::string& wallId, const std::string& key, const std::string& value);
// Sets the wall and an empty target and sends to every cube of the wall, in one step (the cube-power commands).
void SendCubeCommandToAllCubes(const std::string& wallId, const std::string& key, const std::string& value);
