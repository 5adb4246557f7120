/*
 * Hands out a range's next id: a freed one first, otherwise the next counter value.
 */
#include "wall/walls/WndIDGenerator.h"

uint32_t CWndIDGenerator::NextId(WND_ID_RANGE_INDEX index)
{
    WND_ID_RANGE& range = ranges_[index];
    std::lock_guard guard(range.lock);
    if (!range.freed.empty())
        return range.freed.extract(range.freed.begin()).value();
    // Reaching the limit wraps to wrapStart + 1, for example 10000 for wall handles.
    if (++range.current >= range.limit)
        range.current = range.wrapStart + 1;
    return range.current;
}
