#pragma once

#include <string>

// Every cube command of the dialogs, the main frame and the scheme runner goes as one (key, value) pair to the
// wall in CurrentCubeWallId and the cube in CurrentCubeTarget (empty: every cube of the wall). Both texts start
// empty, keep their last value, and live under one lock: a sender sets and takes them in one step, so the GUI
// thread and the scheme runner never mix their values. The SDK's answer is dropped; with "@Develop-Offline-Debug"
// registered and on, nothing is sent.

std::string CurrentCubeWallId();
std::string CurrentCubeTarget();
void SetCurrentCubeWallId(const std::string& wallId);
void SetCurrentCubeTarget(const std::string& cubeId);

void SendCubeCommand(const std::string& key, const std::string& value);
// SendCubeCommand("OSDMENU", keyCode).
void SendCubeOsdKey(const std::string& keyCode);
// Sets the wall and sends to it with the current target, in one step (scene save and activation, scheme runner).
void SendCubeCommandOnWall(const std::string& wallId, const std::string& key, const std::string& value);
// Sets the wall and an empty target and sends to every cube of the wall, in one step (the cube-power commands).
void SendCubeCommandToAllCubes(const std::string& wallId, const std::string& key, const std::string& value);
