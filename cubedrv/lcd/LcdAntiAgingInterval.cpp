/*
 * Holds one interval text for the whole process; the reader copies it out and the writer moves a
 * new text in, both under the same mutex.
 */
#include "cubedrv/lcd/LcdAntiAgingInterval.h"

#include "cubedrv/frames/CubeNameTables.h"

#include <mutex>

namespace {

struct REMEMBERED_INTERVAL {
    std::mutex mutex;
    std::string text{INITIAL_ANTI_AGEING_INTERVAL};
};

REMEMBERED_INTERVAL& Remembered()
{
    static REMEMBERED_INTERVAL interval;
    return interval;
}

} // namespace

std::string RememberedAntiAgingInterval()
{
    std::lock_guard lock(Remembered().mutex);
    return Remembered().text;
}

void RememberAntiAgingInterval(std::string interval)
{
    std::lock_guard lock(Remembered().mutex);
    Remembered().text = std::move(interval);
}
