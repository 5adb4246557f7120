#include "support/CapturedDebugOutput.h"

CapturedDebugOutput::CapturedDebugOutput()
{
    previous_ = SetDebugOutputSink([this](std::string_view text) {
        std::lock_guard lock(mutex_);
        text_ += text;
    });
}

CapturedDebugOutput::~CapturedDebugOutput()
{
    SetDebugOutputSink(std::move(previous_));
}

std::string CapturedDebugOutput::Text() const
{
    std::lock_guard lock(mutex_);
    return text_;
}
