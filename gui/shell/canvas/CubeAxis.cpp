/*
 * Snaps positions on one wall axis to cube borders in wall units. Nearest clamps a position into a
 * range of borders and rounds it to the nearest multiple of the unit. Snapped, Moved and Cubes
 * build spans from it, so every span lies inside the wall and is at least one unit long.
 */
#include "gui/shell/canvas/CubeAxis.h"

#include <algorithm>

CCubeAxis::CCubeAxis(int unit, int count) : unit_(unit), extent_(static_cast<long long>(unit) * count) {}

int CCubeAxis::Nearest(long long position, long long low, long long high) const
{
    const long long limited = std::clamp(position, low, high);
    // A half unit is added before the division, so with unit 100, 149 gives 100 and 150 gives 200.
    return static_cast<int>((limited + unit_ / 2) / unit_ * unit_);
}

CCubeAxis::SPAN CCubeAxis::Snapped(long long start, long long end, bool startYields) const
{
    SPAN span;
    if (startYields) {
        // The fixed end is snapped first, because the range left to the yielding start depends on
        // it.
        span.end = Nearest(end, unit_, extent_);
        span.start = Nearest(start, 0, span.end - unit_);
    } else {
        span.start = Nearest(start, 0, extent_ - unit_);
        span.end = Nearest(end, span.start + unit_, extent_);
    }
    return span;
}

CCubeAxis::SPAN CCubeAxis::Moved(long long start, long long length) const
{
    const int snappedLength = Nearest(length, unit_, extent_);
    // The start's upper bound leaves room for the snapped length, so the span ends inside the
    // wall.
    const int snappedStart = Nearest(start, 0, extent_ - snappedLength);
    return {snappedStart, snappedStart + snappedLength};
}

CCubeAxis::SPAN CCubeAxis::Cubes(long long first, long long last) const
{
    return Snapped(first * unit_, (last + 1) * unit_, false);
}
