#include "core/DebugLog.h"

namespace {

std::shared_ptr<CDebugLog>& Holder()
{
    static std::shared_ptr<CDebugLog> holder;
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
    return Holder();
}

void SetDebugLog(std::shared_ptr<CDebugLog> log)
{
    Holder() = std::move(log);
}
