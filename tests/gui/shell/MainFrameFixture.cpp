/*
 * Builds the main frame lazily for the fixture and fills the resource store with walls whose cubes
 * are named by their grid position. The destructor destroys the frame first, then clears the
 * shared admin login flag.
 */
#include "MainFrameFixture.h"

#include "gui/shell/ShellState.h"
#include "model/ResourceTypes.h"
#include "model/Vocabulary.h"
#include "support/ResourceRecord.h"

MainFrameTest::~MainFrameTest()
{
    frame_.reset();
    SetAdminLoggedIn(false);
}

CMainFrame& MainFrameTest::Frame()
{
    if (!frame_) {
        // The callback counts each shutdown the frame requests.
        frame_ = std::make_unique<CMainFrame>([this] { ++shutdowns; });
        frame_->AttachEditHandlers();
    }
    return *frame_;
}

std::string MainFrameTest::CubeId(const std::string& wallName, int column, int row)
{
    // Column comes before row: CubeId("W", 2, 1) ends in "W-c2r1".
    return "KOLM_UNIT." + wallName + "-c" + std::to_string(column) + "r" + std::to_string(row);
}

std::shared_ptr<WALL_RESOURCE> MainFrameTest::AddWall(
    const std::string& oid, const std::string& name, int rows, int columns)
{
    auto wall = Record<WALL_RESOURCE>(oid, RT_VWALL, name);
    wall->row = rows;
    wall->column = columns;
    wall->unitwidth = 1920;
    wall->unitheight = 1080;
    // The wall's total size is whole 1920 x 1080 cubes.
    wall->wallwidth = 1920 * columns;
    wall->wallheight = 1080 * rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::string cubeId = CubeId(name, column, row);
            // Each cube is added to the store and listed with its column and row; the wall itself
            // is added only after all of its cubes.
            Add(Cube(cubeId, {1}), GetResourceRootIdName(RT_UNIT));
            wall->lsp.push_back({cubeId, {column, row}});
        }
    }
    Add(wall, GetResourceRootIdName(RT_VWALL));
    return wall;
}
