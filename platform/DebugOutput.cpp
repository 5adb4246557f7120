/*
 * Sends debug text to one sink for the whole process, or to standard error when none is set. One
 * mutex covers each write and each sink swap, so a write never overlaps a swap.
 */
#include "platform/DebugOutput.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

DebugOutputSink& CurrentSink()
{
    static DebugOutputSink sink;
    return sink;
}

} // namespace

void OutputDebugString(std::string_view text)
{
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

DebugOutputSink SetDebugOutputSink(DebugOutputSink sink)
{
    std::lock_guard lock(SinkMutex());
    DebugOutputSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}
