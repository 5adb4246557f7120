#pragma once

#include "gui/shell/canvas/CubeAxis.h"
#include "model/records/WallGeometry.h"
#include "model/records/WallRecords.h"

#include <QPoint>
#include <QRect>

#include <string>

// The cell size of the last grid laid out; the wall windows draw their cube lines with it.
extern int CanvasCellWidth;
extern int CanvasCellHeight;

// A wall's cubes scaled to fit a client area and centred, with even cell sizes. A wall with no rows, columns or
// unit or wall size has no layout: every conversion then gives an empty rectangle and no cube.
class CCanvasGrid {
public:
    void LayOut(const WALL_RESOURCE* wall, int clientWidth, int clientHeight);

    bool Valid() const { return wall_ != nullptr; }
    const QRect& Rect() const { return rect_; }
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }

    QRect WallToCanvas(const WND_RECT& rect) const;
    WND_RECT CanvasToWall(const QRect& rect) const;
    // Column (x) and row (y) of the cube at the point; an index outside the wall becomes the last one.
    GRID_INDEX PointToCube(const QPoint& point) const;
    // The same counted on past the wall's edges, truncating toward zero.
    GRID_INDEX CubeIndexAt(const QPoint& point) const;
    // The wall's columns and rows in wall units; only while the grid is valid.
    CCubeAxis Columns() const { return {wall_->unitwidth, wall_->column}; }
    CCubeAxis Rows() const { return {wall_->unitheight, wall_->row}; }
    // The cube at the point, in wall units.
    WND_RECT PointToCubeRect(const QPoint& point) const;

private:
    bool HasCells() const { return wall_ && cellWidth_ > 0 && cellHeight_ > 0; }

    const WALL_RESOURCE* wall_ = nullptr;
    QRect rect_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
};

// The identifier of the wall's cube at the column and row; empty without a selection or an entry there.
std::string CubeAt(const WALL_RESOURCE& wall, int column, int row);
