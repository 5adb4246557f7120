#pragma once

#include <functional>
#include <string_view>

// The debugger output: one sink for the whole process, standard error by default.
using DebugOutputSink = std::function<void(std::string_view)>;

void OutputDebugString(std::string_view text);
// Replaces the sink and returns the previous one; an empty sink restores standard error.
DebugOutputSink SetDebugOutputSink(DebugOutputSink sink);
