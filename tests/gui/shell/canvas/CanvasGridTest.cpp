/*
 * Checks how CCanvasGrid lays a wall of cubes out in a client area: the cell sizes, the centred
 * grid rectangle and the CanvasCellWidth and CanvasCellHeight globals it sets, then conversions
 * between wall units, canvas pixels and cube indices, including walls that cannot be laid out.
 */
#include "gui/shell/canvas/CanvasGrid.h"

#include <gtest/gtest.h>

namespace {

// The wall's total size is always whole cubes.
WALL_RESOURCE Wall(int rows, int columns, int unitWidth, int unitHeight)
{
    WALL_RESOURCE wall;
    wall.oid = "W";
    wall.row = rows;
    wall.column = columns;
    wall.unitwidth = unitWidth;
    wall.unitheight = unitHeight;
    wall.wallwidth = columns * unitWidth;
    wall.wallheight = rows * unitHeight;
    return wall;
}

} // namespace

TEST(CanvasGrid, CellsFitTheClientWithEvenSizesAndTheGridCentred)
{
    // 2 x 4 cubes in 1000 x 600 gives 1000 / 4 = 250 by 600 / 2 = 300; in 1001 x 601 the cells
    // stay 250 x 300, leaving a 1000 x 600 grid. In the last case, 332 x 3 = 996, centred at (1000
    // - 996) / 2 = 2 and (1000 - 332) / 2 = 334.
    const struct {
        int rows, columns, unitWidth, unitHeight, clientWidth, clientHeight;
        QRect grid;
        int cellWidth, cellHeight;
    } cases[] = {
        {2, 4, 100, 100, 1000, 600, QRect(0, 0, 1000, 600), 250, 300},
        {4, 2, 100, 100, 400, 600, QRect(0, 0, 400, 600), 200, 150},
        {2, 4, 100, 100, 1001, 601, QRect(0, 0, 1000, 600), 250, 300},
        // Height decides: 150-pixel cells, centred across the width.
        {2, 2, 100, 100, 1000, 300, QRect(350, 0, 300, 300), 150, 150},
        // Odd cell sizes lose a pixel: 3 columns in 1000 give 333, then 332.
        {1, 3, 100, 100, 1000, 1000, QRect(2, 334, 996, 332), 332, 332},
    };
    for (const auto& c : cases) {
        const WALL_RESOURCE wall = Wall(c.rows, c.columns, c.unitWidth, c.unitHeight);
        CCanvasGrid grid;
        grid.LayOut(&wall, c.clientWidth, c.clientHeight);
        EXPECT_EQ(grid.Rect(), c.grid) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_EQ(grid.CellWidth(), c.cellWidth);
        EXPECT_EQ(grid.CellHeight(), c.cellHeight);
        // LayOut also sets these globals to the cell size.
        EXPECT_EQ(CanvasCellWidth, c.cellWidth);
        EXPECT_EQ(CanvasCellHeight, c.cellHeight);
    }
}

TEST(CanvasGrid, AWallWithoutRowsColumnsOrSizesHasNoLayout)
{
    // A zero in any one dimension leaves the grid invalid: conversions give an empty rectangle and
    // column -1.
    for (WALL_RESOURCE wall : {Wall(0, 4, 100, 100), Wall(2, 0, 100, 100), Wall(2, 4, 0, 100), Wall(2, 4, 100, 0)}) {
        CCanvasGrid grid;
        grid.LayOut(&wall, 1000, 600);
        EXPECT_FALSE(grid.Valid());
        EXPECT_TRUE(grid.WallToCanvas({0, 0, 100, 100}).isEmpty());
        EXPECT_EQ(grid.PointToCube({10, 10}).x, -1);
    }
}

TEST(CanvasGrid, ConversionsBetweenWallUnitsPixelsAndCubes)
{
    const WALL_RESOURCE wall = Wall(2, 4, 1920, 1080);
    CCanvasGrid grid;
    grid.LayOut(&wall, 1000, 600);
    // Width decides: 250-pixel cells, 140 high, the grid 280 high from y = 160.
    ASSERT_EQ(grid.Rect(), QRect(0, 160, 1000, 280));
    // Cube (1, 1) starts at x = 250 and y = 160 + 140 = 300.
    EXPECT_EQ(grid.WallToCanvas({1920, 1080, 1920, 1080}), QRect(250, 300, 250, 140));
    const WND_RECT back = grid.CanvasToWall(QRect(250, 300, 250, 140));
    // The round trip gives back the exact wall units.
    EXPECT_EQ(back, (WND_RECT{1920, 1080, 1920, 1080}));

    const struct {
        QPoint point;
        int column, row;
    } cubes[] = {
        {{0, 160}, 0, 0},
        {{999, 439}, 3, 1},
        {{2000, 2000}, 3, 1},
        // Within one cell left of the grid the division truncates to 0; further left it is negative: the last.
        {{-100, 170}, 0, 0},
        {{-300, 170}, 3, 0},
    };
    // Points past the grid's right or bottom edge map to the last column or row.
    for (const auto& c : cubes) {
        const GRID_INDEX cube = grid.PointToCube(c.point);
        EXPECT_EQ(cube.x, c.column) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(cube.y, c.row);
    }
    // (600, 350) falls in column 600 / 250 = 2 and row (350 - 160) / 140 = 1, so the cube
    // rectangle starts at 2 x 1920 and 1080.
    EXPECT_EQ(grid.PointToCubeRect({600, 350}), (WND_RECT{2 * 1920, 1080, 1920, 1080}));
}
