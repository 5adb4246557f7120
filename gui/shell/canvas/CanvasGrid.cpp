/*
 * Fits a wall's grid of cubes into a client area and converts between canvas pixels and wall
 * units. LayOut must run before any conversion: it keeps a pointer to the wall, the centred grid
 * rectangle and the even cell sizes that the other methods read. It also publishes the cell size
 * in two globals for code outside the class. A wall without a usable layout leaves every
 * conversion returning an empty rectangle or cube index {-1, -1}.
 */
#include "gui/shell/canvas/CanvasGrid.h"

int CanvasCellWidth = 0;
int CanvasCellHeight = 0;

namespace {

// Rounds down to an even number for non-negative input, e.g. 333 gives 332.
int Even(int value)
{
    return value % 2 ? value - 1 : value;
}

bool HasLayout(const WALL_RESOURCE& wall)
{
    return wall.row > 0 && wall.column > 0 && wall.unitwidth > 0 && wall.unitheight > 0 && wall.wallwidth > 0 &&
           wall.wallheight > 0;
}

// The unsigned cast turns a negative index into a huge value, so both -1 and 5 with a count of 4
// give 3.
int Limited(int index, int count)
{
    // A negative index counts as too large.
    return static_cast<unsigned>(index) < static_cast<unsigned>(count) ? index : count - 1;
}

} // namespace

void CCanvasGrid::LayOut(const WALL_RESOURCE* wall, int clientWidth, int clientHeight)
{
    // The old layout is cleared first, so an invalid wall never keeps stale sizes.
    wall_ = wall && HasLayout(*wall) ? wall : nullptr;
    rect_ = QRect();
    cellWidth_ = cellHeight_ = 0;
    if (!wall_)
        return;
    const unsigned rows = wall_->row, columns = wall_->column;
    const unsigned unitWidth = wall_->unitwidth, unitHeight = wall_->unitheight;
    const int width = Even(clientWidth), height = Even(clientHeight);
    // The client width scaled by one cube's height-to-width ratio decides which side limits the
    // cells; e.g. 2 rows, 3 columns, units 1920x1080, client 1000x600: extent 562 is not above
    // 600, so the width branch runs.
    const auto extent = static_cast<long long>(static_cast<double>(width) * unitHeight / unitWidth);
    if (extent > height) {
        cellHeight_ = static_cast<int>(height / rows);
        cellWidth_ = static_cast<int>(static_cast<double>(unitWidth) * cellHeight_ / unitHeight);
        if (static_cast<long long>(cellWidth_) * columns > width)
            cellWidth_ = static_cast<int>(width / columns);
    } else {
        // Example continued: cell width 1000/3 = 333, cell height 1080*333/1920 = 187; 187*2 fits
        // 600, so it stays.
        cellWidth_ = static_cast<int>(width / columns);
        cellHeight_ = static_cast<int>(static_cast<double>(unitHeight) * cellWidth_ / unitWidth);
        if (static_cast<long long>(cellHeight_) * rows > height)
            cellHeight_ = static_cast<int>(height / rows);
    }
    // Example continued: 332 by 186, giving a 996x372 grid at (2, 114).
    cellWidth_ = Even(cellWidth_);
    cellHeight_ = Even(cellHeight_);
    CanvasCellWidth = cellWidth_;
    CanvasCellHeight = cellHeight_;
    const int gridWidth = cellWidth_ * wall_->column, gridHeight = cellHeight_ * wall_->row;
    rect_ = QRect((width - gridWidth) / 2, (height - gridHeight) / 2, gridWidth, gridHeight);
}

QRect CCanvasGrid::WallToCanvas(const WND_RECT& rect) const
{
    if (!wall_)
        return {};
    const double scaleX = static_cast<double>(rect_.width()) / wall_->wallwidth;
    const double scaleY = static_cast<double>(rect_.height()) / wall_->wallheight;
    const int left = rect_.left() + static_cast<int>(rect.left * scaleX);
    const int top = rect_.top() + static_cast<int>(rect.top * scaleY);
    const int right = rect_.left() + static_cast<int>((rect.left + rect.width) * scaleX);
    const int bottom = rect_.top() + static_cast<int>((rect.top + rect.height) * scaleY);
    // QRect's two-point form includes both corners, hence the -1 on right and bottom.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

WND_RECT CCanvasGrid::CanvasToWall(const QRect& rect) const
{
    if (!wall_ || rect_.isEmpty())
        return {};
    // The grid rectangle is checked non-empty above, so these divisions never divide by zero.
    const double perX = static_cast<double>(wall_->wallwidth) / rect_.width();
    const double perY = static_cast<double>(wall_->wallheight) / rect_.height();
    return {static_cast<int>(perX * (rect.left() - rect_.left())), static_cast<int>(perY * (rect.top() - rect_.top())),
        static_cast<int>(perX * rect.width()), static_cast<int>(perY * rect.height())};
}

GRID_INDEX CCanvasGrid::CubeIndexAt(const QPoint& point) const
{
    if (!HasCells())
        return {-1, -1};
    // Integer division truncates toward zero, so a point less than one cell left of or above the
    // grid still gives index 0.
    return {(point.x() - rect_.left()) / cellWidth_, (point.y() - rect_.top()) / cellHeight_};
}

GRID_INDEX CCanvasGrid::PointToCube(const QPoint& point) const
{
    if (!HasCells())
        return {-1, -1};
    const GRID_INDEX cube = CubeIndexAt(point);
    return {Limited(cube.x, wall_->column), Limited(cube.y, wall_->row)};
}

WND_RECT CCanvasGrid::PointToCubeRect(const QPoint& point) const
{
    const GRID_INDEX cube = PointToCube(point);
    if (cube.x < 0)
        return {};
    return {cube.x * wall_->unitwidth, cube.y * wall_->unitheight, wall_->unitwidth, wall_->unitheight};
}

std::string CubeAt(const WALL_RESOURCE& wall, int column, int row)
{
    // -1 stands for no selected cube; otherwise the first list entry at that column and row wins.
    if (column == -1 || row == -1)
        return {};
    for (const WALL_UNIT_INDEX& cube : wall.lsp) {
        if (cube.index.x == column && cube.index.y == row)
            return cube.oid;
    }
    return {};
}
