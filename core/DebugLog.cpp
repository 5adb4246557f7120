/*
 * Keeps the process-wide logger in a mutex-guarded shared pointer; the logger class itself is
 * disabled and ignores every write.
 */
#include "core/DebugLog.h"

#include <mutex>

namespace {

// Replaced by the option DEBUG on one thread while others write to the log.
struct LOG_HOLDER {
    std::mutex mutex;
    std::shared_ptr<CDebugLog> log;
};

LOG_HOLDER& Holder()
{
    // Built on first use, so a caller during static initialisation still finds it.
    static LOG_HOLDER holder;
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
    std::lock_guard lock(Holder().mutex);
    return Holder().log;
}

void SetDebugLog(std::shared_ptr<CDebugLog> log)
{
    std::lock_guard lock(Holder().mutex);
    // Swapped rather than assigned, so the previous logger is released with the parameter after
    // the lock is let go.
    Holder().log.swap(log);
}
