/*
 * Maps window rectangles onto the wall's grid of cells in three ways: finding the first and last
 * cells a rectangle covers, clipping it to the wall's pixel size, and fitting it into one
 * processor's area. All three read the wall resource in wall_ and work in 64 bits. Widths and
 * heights are cast to uint32_t first, so a negative width acts as a large size, not a negative
 * one.
 */
#include "wall/walls/Wall.h"

#include <algorithm>

namespace {

// GetCubeCells returns this for every rejection: no wall, zero sizes, or a rectangle reaching past
// the grid.
constexpr RESULT_STATUS kOutsideWall(MODULE_SERVER, 0x3010);

// A span of a rectangle and an area along one axis, in 64 bits: rectangles come from requests.
struct SPAN {
    int64_t start;
    int64_t size;
};

// Cuts the span to the area's size, then moves it inside the area.
SPAN FitSpan(SPAN span, SPAN area)
{
    // Example: a span of {90, 30} in an area of {0, 100} keeps size 30 and moves its start to 70.
    // A span larger than the area takes the area's size and start.
    span.size = std::min(span.size, area.size);
    if (span.start < area.start)
        span.start = area.start;
    else if (span.start + span.size > area.start + area.size)
        span.start = area.start + area.size - span.size;
    return span;
}

} // namespace

RESULT_STATUS CWall::GetCubeCells(const WND_RECT& rect, GRID_INDEX& firstCell, GRID_INDEX& lastCell) const
{
    // Zero unit sizes would divide by zero below. A zero width or height would make the right or
    // bottom edge one pixel before the start.
    if (!wall_ || wall_->unitwidth == 0 || wall_->unitheight == 0 || rect.width == 0 || rect.height == 0)
        return kOutsideWall;
    const int64_t unitWidth = static_cast<uint32_t>(wall_->unitwidth);
    const int64_t unitHeight = static_cast<uint32_t>(wall_->unitheight);
    const int64_t right = int64_t{rect.left} + static_cast<uint32_t>(rect.width) - 1;
    const int64_t bottom = int64_t{rect.top} + static_cast<uint32_t>(rect.height) - 1;
    // A rectangle that ends left of or above the wall touches none of its cells.
    if (right < 0 || bottom < 0)
        return kOutsideWall;
    // A start left of or above the wall is clipped to column or row 0. Example: unit width 100,
    // left -50 and width 200 give right 149, so columns 0 to 1.
    const int64_t first[] = {std::max(rect.left, 0) / unitWidth, std::max(rect.top, 0) / unitHeight};
    const int64_t last[] = {right / unitWidth, bottom / unitHeight};
    // Any part past the last column or row rejects the whole rectangle rather than clipping it.
    if (first[0] >= wall_->column || last[0] >= wall_->column || first[1] >= wall_->row || last[1] >= wall_->row)
        return kOutsideWall;
    firstCell = {static_cast<int>(first[0]), static_cast<int>(first[1])};
    lastCell = {static_cast<int>(last[0]), static_cast<int>(last[1])};
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CWall::ClampWindowRect(WND_RECT& rect) const
{
    if (!wall_)
        return;
    // The wall's full size in pixels, unit size times cell count.
    const int64_t wallWidth = int64_t{wall_->unitwidth} * wall_->column;
    const int64_t wallHeight = int64_t{wall_->unitheight} * wall_->row;
    int64_t left = std::max(rect.left, 0);
    int64_t top = std::max(rect.top, 0);
    // A left past the wall moves to its last pixel. A left exactly equal to the wall width is
    // kept, and its width then becomes 0 below.
    if (left > wallWidth)
        left = wallWidth - 1;
    if (top > wallHeight)
        top = wallHeight - 1;
    int64_t width = static_cast<uint32_t>(rect.width);
    int64_t height = static_cast<uint32_t>(rect.height);
    // Example: wall width 1920, left 1800 and width 400 give width 120.
    if (left + width > wallWidth)
        width = wallWidth - left;
    if (top + height > wallHeight)
        height = wallHeight - top;
    rect = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height)};
}

bool CWall::FitRectToDevice(const std::string& deviceName, WND_RECT& rect) const
{
    if (!wall_)
        return false;
    // The first area whose oid matches is used. An area whose end index lies before its begin
    // index counts as not found.
    const auto area = std::find_if(wall_->pro.begin(), wall_->pro.end(),
                                   [&](const WALL_PROC_AREA& processor) { return processor.oid == deviceName; });
    if (area == wall_->pro.end() || area->endindex.x < area->beginindex.x || area->endindex.y < area->beginindex.y)
        return false;
    const int64_t unitWidth = wall_->unitwidth;
    const int64_t unitHeight = wall_->unitheight;
    // Pixel span of the area's columns. Example: begin 2, end 3 and unit width 480 give start 960
    // and size 960.
    const SPAN columns{area->beginindex.x * unitWidth, (int64_t{area->endindex.x} - area->beginindex.x + 1) * unitWidth};
    const SPAN rows{area->beginindex.y * unitHeight, (int64_t{area->endindex.y} - area->beginindex.y + 1) * unitHeight};
    const SPAN x = FitSpan({rect.left, static_cast<uint32_t>(rect.width)}, columns);
    const SPAN y = FitSpan({rect.top, static_cast<uint32_t>(rect.height)}, rows);
    rect = {static_cast<int>(x.start), static_cast<int>(y.start), static_cast<int>(x.size), static_cast<int>(y.size)};
    return true;
}
