/*
 * Checks how CWall validates a window rectangle against the cells of a small test wall, and tests
 * its related placement helpers. Each builder puts cube or processor records into the test bed and
 * returns the wall resource that SetUpWall turns into a CWall. Each CELL_CASE pairs a builder with
 * a window type, an input rectangle and the expected status, adjusted rectangle, keys and
 * per-output flag. Further tests cover CheckProcessorModel, IsAppSignalSource, GetCubeCells on
 * edge and overflow rectangles, ClampWindowRect and FitRectToDevice.
 */
#include "wall/walls/Wall.h"

#include "model/vocabulary/ResourceTypes.h"
#include "model/vocabulary/WindowTypes.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using WALL_BUILDER = std::function<std::shared_ptr<WALL_RESOURCE>(CWallTestBed&)>;

// 2 x 4 cells of 100 x 100. Row 0: 1 x 1 cubes in columns 0 to 2, none in column 3. Row 1: two Quil processors,
// Q1 over columns 0 and 1, Q2 over columns 2 and 3.
std::shared_ptr<WALL_RESOURCE> CubesAndAreaProcessors(CWallTestBed& bed)
{
    // Indexes in this file are {column, row}, so lsp item {column, 0} sits in row 0.
    auto wall = MakeWallResource("KOLM_VWALL.w1", 2, 4);
    for (int column : {0, 1, 2}) {
        const std::string oid = "c" + std::to_string(column);
        // Every cube has its own index {0, 0}; its place on the wall comes only from the lsp item
        // below. Column 3 gets no item, which ACellWithoutACube relies on.
        bed.Put(MakeCube(oid, {0, 0}));
        wall->lsp.push_back({oid, {column, 0}});
    }
    bed.Put(MakeProcessor("Q1", "Velmora Quil", 1, 4));
    bed.Put(MakeProcessor("Q2", "Velmora Quil", 1, 4));
    // An empty output list makes Q1 and Q2 area processors covering the cells from the first index
    // to the last, here (0,1)-(1,1) and (2,1)-(3,1).
    wall->pro = {{"Q1", {0, 1}, {1, 1}, {}}, {"Q2", {2, 1}, {3, 1}, {}}};
    return wall;
}

// 1 x 4 cells: processors A (columns 0 and 1) and B (columns 2 and 3) of one model, built per output, one output
// per cell, alike in geometry.
WALL_BUILDER TwoPerOutputProcessors(const std::string& model)
{
    return [model](CWallTestBed& bed) {
        auto wall = MakeWallResource("KOLM_VWALL.w1", 1, 4);
        for (const auto& [oid, first] : {std::pair{"A", 0}, {"B", 2}}) {
            // Both outputs of a processor share one name and differ only in the last two numbers,
            // which the expected keys show as "OUTA:0-1|A" and "OUTB:0-0|B".
            const std::list<SIGNAL_BOARD> outputs{MakeOutput(std::string("OUT") + oid, {first, 0}, 0, 0),
                                                  MakeOutput(std::string("OUT") + oid, {first + 1, 0}, 0, 1)};
            auto processor = MakeProcessor(oid, model, 1, 4);
            // The processor's own display list matches the wall's, so each output's place in the
            // processor layout equals its place on the wall.
            processor->display = outputs;
            bed.Put(processor);
            wall->pro.push_back({oid, {first, 0}, {first + 1, 0}, outputs});
        }
        return wall;
    };
}

// 1 x 4 cells: area processors A (columns 0 and 1) and B (columns 2 and 3) of one model, alike in geometry.
WALL_BUILDER TwoAreaProcessors(const std::string& model)
{
    return [model](CWallTestBed& bed) {
        auto wall = MakeWallResource("KOLM_VWALL.w1", 1, 4);
        for (const auto& [oid, first] : {std::pair{"A", 0}, {"B", 2}}) {
            auto processor = MakeProcessor(oid, model, 1, 4);
            // The begin index is set to the processor's first wall column, so its own layout lines
            // up with its area.
            processor->beginindex = {first, 0};
            bed.Put(processor);
            wall->pro.push_back({oid, {first, 0}, {first + 1, 0}, {}});
        }
        return wall;
    };
}

// One CheckWindowCells case: rect is passed in, and code, checkedRect, keys and perOutput are what
// the call must leave behind.
struct CELL_CASE {
    const char* name;
    WALL_BUILDER wall;
    int windowType;
    WND_RECT rect;
    uint32_t code;
    WND_RECT checkedRect;
    std::set<std::string> keys;
    bool perOutput;
    // Passed as the first argument; only the Tovra application-source case sets it.
    bool firstSource = false;
};

void PrintTo(const CELL_CASE& cellCase, std::ostream* out)
{
    *out << cellCase.name;
}

class WallCellCheckTest : public ::testing::TestWithParam<CELL_CASE> {};

TEST_P(WallCellCheckTest, CheckWindowCells)
{
    const CELL_CASE& check = GetParam();
    CWallTestBed bed;
    const std::unique_ptr<CWall> wall = bed.SetUpWall(check.wall(bed));
    WND_RECT rect = check.rect;
    // The stale key is missing from every expected set, so the call must replace the keys,
    // failures included.
    std::set<std::string> keys{"left from before"};
    // Starting from false lets the true expectations show that the call sets the flag.
    bool perOutput = false;

    const RESULT_STATUS status = wall->CheckWindowCells(check.firstSource, check.windowType, rect, keys, &perOutput);

    EXPECT_EQ(status, RESULT_STATUS(MODULE_SERVER, check.code));
    EXPECT_EQ(rect, check.checkedRect);
    EXPECT_EQ(keys, check.keys);
    EXPECT_EQ(perOutput, check.perOutput);
}

const WALL_BUILDER kMixed = CubesAndAreaProcessors;

// Worked example for the first case: left 7 is raised to 8 and width 9 is lowered to 8, giving {8,
// 10, 8, 50}. At left 199, lowering to 198 with width 20 reaches into column 2, so the cube window
// leaves c1. The {150, 110, 100, 50} rectangle spans Q1 and Q2 in row 1, and the per-output cases
// span A and B. For those, only the Bex5000 group, and Tovra with an application first source, are
// expected to pass with keys of both processors.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallCellCheckTest,
    ::testing::Values(
        CELL_CASE{"AnOddLeftAndWidthAreTestedOneUpAndOneDown", kMixed, WT_LSP, {7, 10, 9, 50}, 0, {8, 10, 8, 50}, {"c0"}, false},
        CELL_CASE{"AWidthOfOneIsTestedAsTwo", kMixed, WT_LSP, {10, 10, 1, 50}, 0, {10, 10, 2, 50}, {"c0"}, false},
        CELL_CASE{"AnOddLeftAtTheCellsEdgeGoesDown", kMixed, WT_LSP, {199, 10, 20, 50}, 0x3006, {198, 10, 20, 50}, {}, false},
        CELL_CASE{"MatrixDeviceWindowsHaveNoCells", kMixed, WT_MDEVICE, {0, 0, 50, 50}, 0x3004, {0, 0, 50, 50}, {}, false},
        CELL_CASE{"ARectangleOffTheWall", kMixed, WT_LSP, {400, 0, 50, 50}, 0x3010, {400, 0, 50, 50}, {}, false},
        CELL_CASE{"ACellWithoutACube", kMixed, WT_LSP, {310, 10, 50, 50}, 0x3011, {310, 10, 50, 50}, {}, false},
        CELL_CASE{"ACubeWindowLeavingItsFirstCube", kMixed, WT_LSP, {50, 10, 100, 50}, 0x3006, {50, 10, 100, 50}, {}, false},
        CELL_CASE{"CellsOfDifferentProcessorsEmptyTheKeys", kMixed, WT_DSP, {150, 110, 100, 50}, 0x1016,
                  {150, 110, 100, 50}, {}, false},
        CELL_CASE{"OneAreaProcessor", kMixed, WT_DNP, {50, 110, 100, 50}, 0, {50, 110, 100, 50}, {"Q1"}, false},
        CELL_CASE{"ADnpWindowWithoutDnpDevicesUsesTheDspCells", TwoPerOutputProcessors("Velmora Bex5000"), WT_DNP,
                  {110, 10, 50, 50}, 0, {110, 10, 50, 50}, {"OUTA:0-1|A"}, true},
        CELL_CASE{"Bex500TakesTheSameDeviceWalk", TwoPerOutputProcessors("Velmora Bex500"), WT_DSP,
                  {150, 10, 100, 50}, 0x1016, {150, 10, 100, 50}, {}, true},
        CELL_CASE{"Bex5000TakesTheSameModelWalk", TwoPerOutputProcessors("Velmora Bex5000"), WT_DSP,
                  {150, 10, 100, 50}, 0, {150, 10, 100, 50}, {"OUTA:0-1|A", "OUTB:0-0|B"}, true},
        CELL_CASE{"Bex7TakesTheSameDeviceWalkWithoutTheFlag", TwoPerOutputProcessors("Velmora Bex7"), WT_DSP,
                  {150, 10, 100, 50}, 0x1016, {150, 10, 100, 50}, {}, false},
        CELL_CASE{"TovraTakesTheSameDeviceWalkForAnotherSource", TwoAreaProcessors("Velmora Tovra"), WT_DAP,
                  {150, 10, 100, 50}, 0x1016, {150, 10, 100, 50}, {}, false},
        CELL_CASE{"TovraTakesTheSameModelWalkForAnApplicationSource", TwoAreaProcessors("Velmora Tovra"), WT_DAP,
                  {150, 10, 100, 50}, 0, {150, 10, 100, 50}, {"A", "B"}, false, true},
        CELL_CASE{"Bex5500EPCountsAsBex5", TwoPerOutputProcessors("Velmora Bex5500EP"), WT_DSP, {110, 10, 50, 50}, 0,
                  {110, 10, 50, 50}, {"OUTA:0-1|A"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Separate beds keep the two processor records apart.
TEST(WallProcessorModelTest, TheBex5000GroupCountsButBex500DoesNot)
{
    CWallTestBed bed;
    const std::unique_ptr<CWall> bex5000 = bed.SetUpWall(TwoPerOutputProcessors("Velmora Bex5000")(bed));
    CWallTestBed otherBed;
    // The model is given in upper case here and is still recognised, though not as part of the
    // Bex5000 group.
    const std::unique_ptr<CWall> bex500 = otherBed.SetUpWall(TwoPerOutputProcessors("VELMORA BEX500")(otherBed));

    bool flag = false;
    // The first call sets the flag, and the second expects it cleared, so the flag is overwritten
    // on success. An unknown oid returns false and leaves a true flag untouched.
    EXPECT_TRUE(bex5000->CheckProcessorModel("A", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(bex500->CheckProcessorModel("A", flag));
    EXPECT_FALSE(flag);
    flag = true;
    EXPECT_FALSE(bex500->CheckProcessorModel("OTHER", flag));
    EXPECT_TRUE(flag);
}

// Only the first source is looked at, and it must resolve to a signal record, not just to a record
// of the signal type. An empty list gives false.
TEST(WallProcessorModelTest, OnlyAFirstSourceThatIsAnApplicationSignalCountsAsOne)
{
    CWallTestBed bed;
    auto application = std::make_shared<SIGNAL_RESOURCE>();
    application->oid = "KOLM_SIGNAL.app";
    application->type = RT_SIGNAL;
    application->model = "@app@m-app";
    bed.Put(application);
    // A record of the signal type that is not a signal record.
    bed.Put(std::make_shared<ZOLT_RESOURCE>("KOLM_SIGNAL.plain", RT_SIGNAL, "@APP@M-APP"));
    auto source = [](const char* name) { return SPATH_SOURCE{name, -1, 0, RT_SIGNAL}; };
    IWallResourceMgr& resources = *bed.fakes.resources;

    EXPECT_TRUE(IsAppSignalSource({source("KOLM_SIGNAL.app"), source("KOLM_SIGNAL.other")}, resources));
    EXPECT_FALSE(IsAppSignalSource({source("KOLM_SIGNAL.other"), source("KOLM_SIGNAL.app")}, resources));
    EXPECT_FALSE(IsAppSignalSource({source("KOLM_SIGNAL.plain")}, resources));
    EXPECT_FALSE(IsAppSignalSource({}, resources));
}

// The rectangle passed to GetCubeCells, the status it must return, and the first and last cells it
// must report.
struct CUBE_CELLS_CASE {
    WND_RECT rect;
    uint32_t code;
    GRID_INDEX first;
    GRID_INDEX last;
};

void PrintTo(const CUBE_CELLS_CASE& cells, std::ostream* out)
{
    *out << cells.rect.left << "," << cells.rect.top << "," << cells.rect.width << "," << cells.rect.height;
}

class WallCubeCellsTest : public ::testing::TestWithParam<CUBE_CELLS_CASE> {};

TEST_P(WallCubeCellsTest, GetCubeCells)
{
    CWallTestBed bed;
    const std::unique_ptr<CWall> wall = bed.SetUpWall(MakeWallResource("KOLM_VWALL.w1", 2, 4));
    // Starting at {-1, -1} makes the failing cases show that first and last are left unchanged.
    GRID_INDEX first{-1, -1};
    GRID_INDEX last{-1, -1};

    EXPECT_EQ(wall->GetCubeCells(GetParam().rect, first, last), RESULT_STATUS(MODULE_SERVER, GetParam().code));
    EXPECT_EQ(first, GetParam().first);
    EXPECT_EQ(last, GetParam().last);
}

// The wall is 400 x 200. {150, 50, 200, 100} covers x 150-349 and y 50-149, so columns 1 to 3 and
// rows 0 to 1. The -50/-20 rectangle is cut to cell (0,0). Zero or negative width, a rectangle
// fully right or left of the wall, and a left plus width past the int range all give 0x3010.
INSTANTIATE_TEST_SUITE_P(Cases, WallCubeCellsTest,
                         ::testing::Values(CUBE_CELLS_CASE{{150, 50, 200, 100}, 0, {1, 0}, {3, 1}},
                                           CUBE_CELLS_CASE{{-50, -20, 100, 50}, 0, {0, 0}, {0, 0}},
                                           CUBE_CELLS_CASE{{0, 0, 0, 50}, 0x3010, {-1, -1}, {-1, -1}},
                                           CUBE_CELLS_CASE{{400, 0, 10, 10}, 0x3010, {-1, -1}, {-1, -1}},
                                           CUBE_CELLS_CASE{{0, 150, 10, 100}, 0x3010, {-1, -1}, {-1, -1}},
                                           CUBE_CELLS_CASE{{-300, 0, 200, 10}, 0x3010, {-1, -1}, {-1, -1}},
                                           CUBE_CELLS_CASE{{2147483000, 0, 2000, 10}, 0x3010, {-1, -1}, {-1, -1}},
                                           CUBE_CELLS_CASE{{0, 0, -1, 10}, 0x3010, {-1, -1}, {-1, -1}}));

TEST(WallPlacementTest, AWallWithoutGeometryHasNoCells)
{
    CWallTestBed bed;
    const std::unique_ptr<CWall> wall = bed.SetUpWall(MakeWallResource("KOLM_VWALL.w1", 2, 4, 0, 100));
    // Constructed but never set up, so it has no cells at all.
    const std::unique_ptr<CWall> notSetUp = std::make_unique<CWall>(bed.multiWall);
    GRID_INDEX first;
    GRID_INDEX last;
    std::set<std::string> keys;
    WND_RECT rect{10, 10, 50, 50};

    EXPECT_EQ(wall->GetCubeCells(rect, first, last), RESULT_STATUS(MODULE_SERVER, 0x3010));
    // The four-argument call shows the per-output pointer can be left out.
    EXPECT_EQ(notSetUp->CheckWindowCells(false, WT_DSP, rect, keys), RESULT_STATUS(MODULE_SERVER, 0x3010));
}

TEST(WallPlacementTest, ClampWindowRectMovesAndShrinksTheRectangleIntoTheWall)
{
    CWallTestBed bed;
    const std::unique_ptr<CWall> wall = bed.SetUpWall(MakeWallResource("KOLM_VWALL.w1", 2, 4));
    // The cases move the rectangle inside first and then shrink it: {-10, -20} moves to {0, 0},
    // and {350, 150, 100, 100} is cut to 50 x 50 at the wall's right and bottom. {500, 300, 10,
    // 10} lands on the last pixel with size 1. A width of two billion is cut to the wall's 400
    // without overflow.
    const std::pair<WND_RECT, WND_RECT> cases[] = {
        {{-10, -20, 100, 50}, {0, 0, 100, 50}},
        {{350, 150, 100, 100}, {350, 150, 50, 50}},
        {{500, 300, 10, 10}, {399, 199, 1, 1}},
        {{0, 0, 2000000000, 10}, {0, 0, 400, 10}},
    };
    for (const auto& [given, clamped] : cases) {
        WND_RECT rect = given;
        wall->ClampWindowRect(rect);
        EXPECT_EQ(rect, clamped) << given.left << "," << given.top;
    }
}

TEST(WallPlacementTest, FitRectToDeviceCutsTheRectangleToTheProcessorsAreaAndMovesItInside)
{
    CWallTestBed bed;
    auto resource = MakeWallResource("KOLM_VWALL.w1", 2, 4);
    // P covers columns 1-2 and rows 0-1, so pixels 100-299 by 0-199. EMPTY's last column lies
    // before its first.
    resource->pro = {{"P", {1, 0}, {2, 1}, {}}, {"EMPTY", {2, 0}, {1, 1}, {}}};
    const std::unique_ptr<CWall> wall = bed.SetUpWall(resource);
    // {50, 20, 500, 50} is cut to P's 200-pixel width at x 100. {250, 150, 100, 100} keeps its
    // size and moves to {200, 100} to fit inside.
    const std::pair<WND_RECT, WND_RECT> cases[] = {
        {{50, 20, 500, 50}, {100, 20, 200, 50}},
        {{250, 150, 100, 100}, {200, 100, 100, 100}},
        {{150, 50, 50, 50}, {150, 50, 50, 50}},
    };
    for (const auto& [given, fitted] : cases) {
        WND_RECT rect = given;
        EXPECT_TRUE(wall->FitRectToDevice("P", rect));
        EXPECT_EQ(rect, fitted) << given.left << "," << given.top;
    }
    WND_RECT rect{0, 0, 10, 10};
    // Both failures must leave the rectangle as it was.
    EXPECT_FALSE(wall->FitRectToDevice("EMPTY", rect));
    EXPECT_FALSE(wall->FitRectToDevice("UNKNOWN", rect));
    EXPECT_EQ(rect, (WND_RECT{0, 0, 10, 10}));
}

} // namespace
