#pragma once

#include "platform/DebugOutput.h"

#include <mutex>
#include <string>

// Collects the debugger output while it lives.
class CapturedDebugOutput {
public:
    CapturedDebugOutput();
    ~CapturedDebugOutput();
    CapturedDebugOutput(const CapturedDebugOutput&) = delete;
    CapturedDebugOutput& operator=(const CapturedDebugOutput&) = delete;

    std::string Text() const;

private:
    mutable std::mutex mutex_;
    std::string text_;
    DebugOutputSink previous_;
};
