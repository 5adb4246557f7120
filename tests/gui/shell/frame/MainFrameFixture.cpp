/*
 * Builds the main frame lazily for tests and stores sample walls of cubes for it to read. Frame()
 * makes the frame on its first call, passing a callback that counts into shutdowns. The destructor
 * destroys the frame and then clears the administrator login, so a test stores its resources
 * before its first Frame() call. AddWall stores every cube under the units' root, then the wall
 * under the walls' root, with lsp placing each cube at its column and row.
 */
#include "MainFrameFixture.h"

#include "gui/shell/seams/ShellState.h"
#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/Vocabulary.h"
#include "support/DeviceChannels.h"
#include "support/ResourceRecord.h"

MainFrameTest::~MainFrameTest()
{
    // The frame is destroyed first, while the administrator is still marked logged in.
    frame_.reset();
    SetAdminLoggedIn(false);
}

CMainFrame& MainFrameTest::Frame()
{
    if (!frame_) {
        frame_ = std::make_unique<CMainFrame>([this] { ++shutdowns; });
        frame_->AttachEditHandlers();
    }
    return *frame_;
}

std::string MainFrameTest::CubeId(const std::string& wallName, int column, int row)
{
    // For wall Hall, column 2 and row 1 this gives KOLM_UNIT.Hall-c2r1.
    return "KOLM_UNIT." + wallName + "-c" + std::to_string(column) + "r" + std::to_string(row);
}

std::shared_ptr<WALL_RESOURCE> MainFrameTest::AddWall(
    const std::string& oid, const std::string& name, int rows, int columns, const SIGNAL_RESOURCE* feed)
{
    auto wall = Record<WALL_RESOURCE>(oid, RT_VWALL, name);
    wall->row = rows;
    wall->column = columns;
    wall->unitwidth = 1920;
    wall->unitheight = 1080;
    // The wall's size is cells times cell size: 3 columns and 2 rows give 5760 x 2160.
    wall->wallwidth = 1920 * columns;
    wall->wallheight = 1080 * rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::string cubeId = CubeId(name, column, row);
            std::shared_ptr<CUBE_RESOURCE> cube = Cube(cubeId, {1});
            if (feed) {
                // A cube of one cell: its first cell is the one the wall places.
                cube->index = {0, 0};
                cube->row = 1;
                cube->column = 1;
                cube->unitwidth = wall->unitwidth;
                cube->unitheight = wall->unitheight;
                cube->inport = {Input(1, {feed->output}, {{feed->oid, RT_SIGNAL, -1}})};
                cube->signalchannel = {Output(0x13, {feed->output}, {1})};
                cube->wndchannel = {Output(1, {feed->output}, {0x13})};
            }
            Add(cube, GetResourceRootIdName(RT_UNIT));
            wall->lsp.push_back({cubeId, {column, row}});
        }
    }
    Add(wall, GetResourceRootIdName(RT_VWALL));
    return wall;
}
