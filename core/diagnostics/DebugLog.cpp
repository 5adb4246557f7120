/*
 * Keeps the process-wide logger in one guarded shared holder; the logger class itself is disabled
 * and ignores every write.
 */
#include "core/diagnostics/DebugLog.h"

#include "platform/GuardedShared.h"

namespace {

// Replaced by the option DEBUG on one thread while others write to the log.
CGuardedShared<CDebugLog>& DebugLogHolder()
{
    static CGuardedShared<CDebugLog> holder;
    return holder;
}

} // namespace

bool CDebugLog::IsEnabled()
{
    return false;
}

void CDebugLog::WriteStream(std::unique_ptr<std::ostringstream>&) {}

void CDebugLog::WriteStreamA(std::unique_ptr<std::ostringstream>&) {}

void CDebugLog::WriteBytes(const void*, size_t) {}

void CDebugLog::WriteLevelText(int, std::string_view) {}

void CDebugLog::WriteText(std::string_view) {}

void CDebugLog::WriteTextA(std::string_view) {}

std::shared_ptr<CDebugLog> GetDebugLog()
{
    // A copy, so the logger outlives a replacement made while the caller still uses it.
    return DebugLogHolder().Get();
}

void SetDebugLog(std::shared_ptr<CDebugLog> log)
{
    DebugLogHolder().Set(std::move(log));
}
