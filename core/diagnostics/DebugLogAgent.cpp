/*
 * Forwards each call to whichever logger is current when it is made, fetched anew each time, so a
 * module's agent follows every later SetDebugLog. With no logger, a call does nothing.
 */
#include "core/diagnostics/DebugLogAgent.h"

namespace {

// Calls the current logger when there is one; the agent's copy keeps it alive during the call.
template <class Call>
void Forward(Call call)
{
    if (const std::shared_ptr<CDebugLog> log = GetDebugLog())
        call(*log);
}

} // namespace

bool CDebugLogAgent::IsEnabled()
{
    bool enabled = false;
    // False stays the answer when no logger is installed.
    Forward([&](CDebugLog& log) { enabled = log.IsEnabled(); });
    return enabled;
}

void CDebugLogAgent::WriteStream(std::unique_ptr<std::ostringstream>& stream)
{
    // With no logger, the stream stays with the caller.
    Forward([&](CDebugLog& log) { log.WriteStream(stream); });
}

void CDebugLogAgent::WriteStreamA(std::unique_ptr<std::ostringstream>& stream)
{
    Forward([&](CDebugLog& log) { log.WriteStreamA(stream); });
}

void CDebugLogAgent::WriteBytes(const void* data, size_t size)
{
    Forward([&](CDebugLog& log) { log.WriteBytes(data, size); });
}

void CDebugLogAgent::WriteLevelText(int level, std::string_view text)
{
    Forward([&](CDebugLog& log) { log.WriteLevelText(level, text); });
}

void CDebugLogAgent::WriteText(std::string_view text)
{
    Forward([&](CDebugLog& log) { log.WriteText(text); });
}

void CDebugLogAgent::WriteTextA(std::string_view text)
{
    Forward([&](CDebugLog& log) { log.WriteTextA(text); });
}
