#pragma once

#include "platform/DebugOutput.h"

#include <mutex>
#include <cstddef>
#include <string>
#include <string_view>

// Collects the debugger output while it lives.
class CapturedDebugOutput {
public:
    CapturedDebugOutput();
    ~CapturedDebugOutput();
    CapturedDebugOutput(const CapturedDebugOutput&) = delete;
    CapturedDebugOutput& operator=(const CapturedDebugOutput&) = delete;

    std::string Text() const;
    // How many lines hold the text.
    size_t LinesWith(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::string text_;
    DebugOutputSink previous_;
};
