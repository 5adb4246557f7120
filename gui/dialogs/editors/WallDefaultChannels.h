#pragma once

#include "gui/dialogs/editors/WallCubeGrid.h"

#include <string>

// Connects the wall's cubes to the stored default signals: "VGA" (ARGB), "HDMI", "DVI" (DRGB), "DP" and "4K-HDMI"
// (HDMI-4K), each found by its exact name and signal type. A cube without input ports or signal channels first
// gets its channels from the cube SDK. Every input port loses its sources; the port whose smallest signal type and
// number match a default's (ARGB 0, HDMI 1, DRGB 2, DP 3, HDMI-4K 4) is fed by that signal.
void SetDefaultChannels(const std::string& wallId, const CUBE_RECORDS& cubes);
