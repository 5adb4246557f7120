/*
 * Decides whether two window rectangles overlap from the distance between their centres, worked
 * out in unsigned integers.
 */
#include "wall/walls/RectOverlap.h"

#include <cstdint>

namespace {

uint32_t Centre(int start, int size)
{
    return (2u * static_cast<uint32_t>(start) + static_cast<uint32_t>(size)) / 2u;
}

uint32_t Distance(uint32_t a, uint32_t b)
{
    return a > b ? a - b : b - a;
}

} // namespace

bool RectsOverlap(const WND_RECT& a, const WND_RECT& b)
{
    const uint32_t halfWidths = (static_cast<uint32_t>(a.width) + static_cast<uint32_t>(b.width)) / 2u;
    const uint32_t halfHeights = (static_cast<uint32_t>(a.height) + static_cast<uint32_t>(b.height)) / 2u;
    // The test is a strict less-than. With lefts 0 and 10 and widths of 10, the centres are 5 and
    // 15, a distance of 10, so edges that only touch do not overlap.
    return Distance(Centre(a.left, a.width), Centre(b.left, b.width)) < halfWidths &&
           Distance(Centre(a.top, a.height), Centre(b.top, b.height)) < halfHeights;
}
