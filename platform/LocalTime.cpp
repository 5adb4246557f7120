/*
 * Answers the local calendar time from a replaceable source, or from the system clock when none is
 * set; a mutex guards only the installed source.
 */
#include "platform/LocalTime.h"

#include <ctime>
#include <mutex>

namespace {

std::mutex sourceMutex;
LocalTimeSource installedSource;

LOCAL_TIME SystemLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LOCAL_TIME{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        local.tm_sec};
}

} // namespace

LOCAL_TIME CurrentLocalTime()
{
    // The source is copied under the lock and called outside it, so a source may itself replace
    // the source without a deadlock.
    LocalTimeSource source;
    {
        std::lock_guard lock(sourceMutex);
        source = installedSource;
    }
    return source ? source() : SystemLocalTime();
}

LocalTimeSource SetLocalTimeSource(LocalTimeSource source)
{
    std::lock_guard lock(sourceMutex);
    std::swap(source, installedSource);
    return source;
}
