#pragma once

#include <string>

// Hooks of a cube's interface and loop devices, called with the device's name ("INTERFACE|<cube>",
// "LOOP|<cube>"): the cube key is the text after the first '|'. Offline, the cube SDK is not asked.

// How many input units the signal of the channel takes on the cube: 1 or 2 (offline: 2 for channel 11).
int QueryCubeSignalUnits(const std::string& name, int channel);
// An input (flag set) whose signal takes two units.
bool IsWideCubeInput(const std::string& name, int channel, bool flag);
// A loop output: every window channel (without 0x100) is wide; a loop-through output when its signal takes two
// units on the output side (offline: every channel but 2). Inputs (flag set) never are.
bool IsWideCubeLoopOutput(const std::string& name, int channel, bool flag);
