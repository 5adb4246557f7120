#pragma once

#include "model/records/WallGeometry.h"

#include <optional>
#include <string>

class CWall;

// The window's rectangle relative to the processor's area or output, when the wall lists the processor.
std::optional<WND_RECT> RectOnProcessorOutput(const CWall& wall, const std::string& processor, const WND_RECT& rect);
// A rectangle that a processor can show: neither its width nor its height is 0.
bool HasArea(const WND_RECT& rect);
