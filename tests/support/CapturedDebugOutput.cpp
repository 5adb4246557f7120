/*
 * While an instance lives, debug output is appended to its own buffer. The sink that was set
 * before is kept and put back by the destructor. A mutex guards the buffer against writes arriving
 * on other threads.
 */
#include "support/CapturedDebugOutput.h"

#include <algorithm>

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

size_t CapturedDebugOutput::LinesWith(std::string_view text) const
{
    std::lock_guard lock(mutex_);
    size_t lines = 0;
    // Counts lines holding the text. A last line without a newline counts too: in "a x\nb\nx",
    // searching "x" gives 2. An empty buffer gives 0.
    for (size_t start = 0; start < text_.size();) {
        const size_t end = std::min(text_.find('\n', start), text_.size());
        if (std::string_view(text_).substr(start, end - start).find(text) != std::string_view::npos)
            ++lines;
        start = end + 1;
    }
    return lines;
}
