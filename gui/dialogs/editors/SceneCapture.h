#pragma once

#include "model/records/WindowRecords.h"

#include <list>
#include <string>

// The wall's windows as a new scene keeps them, in wall order. A device window (WT_DAP, WT_DVP) is left out
// when it runs a command, has no source, or lies outside the wall's width and height.
std::list<MODE_WINDOW> CaptureWallWindows(const std::string& wallId, int wallWidth, int wallHeight);
