/*
 * Checks how CWall::SetUp turns a wall resource into one table of cells per window kind, and how
 * the wall and its windows come and go. CellsText renders the filled cells of one kind as
 * "index=key", so each test can compare a whole table in one string. The tests cover cube
 * placement and the SDK journal, a table of processor models with the cells and display ids each
 * must produce, the device offset between a processor's layout and the wall, keeping windows
 * across a repeated SetUp, and destroying the cube wall.
 */
#include "wall/walls/Wall.h"

#include "model/vocabulary/WindowTypes.h"
#include "wall/support/WallResources.h"
#include "wall/support/WallTestBed.h"
#include "wall/support/WindowBuilders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// The cells of one kind that hold a device, as "<index>=<key>" in cell order.
std::string CellsText(const CWall& wall, int windowType)
{
    std::string text;
    // Cells are indexed row by row, so on a 3-column wall cell 5 is row 1, column 2.
    const CWall::DISPLAY_CELLS& cells = wall.GetCells(windowType);
    for (size_t index = 0; index < cells.size(); ++index) {
        if (cells[index])
            text += (text.empty() ? "" : " ") + std::to_string(index) + "=" + cells[index]->key;
    }
    return text;
}

TEST(WallSetUpTest, CubesFillTheCellsOfTheirPlaceAndTheCubeWallIsCreatedWithTheCubesInListOrder)
{
    CWallTestBed bed;
    // c2 is a 2 x 2 cube whose own index lies one column left of its item on the wall.
    bed.Put(MakeCube("KOLM_UNIT.c2", {1, 1}, 2, 2));
    bed.Put(MakeCube("KOLM_UNIT.c1", {0, 0}));
    bed.Put(MakeCube("KOLM_UNIT.outside", {3, 0}));
    auto resource = MakeWallResource("KOLM_VWALL.w1", 2, 3);
    resource->lsp = {{"KOLM_UNIT.c2", {2, 1}}, {"KOLM_UNIT.nocube", {0, 1}}, {"KOLM_UNIT.c1", {0, 0}},
                     {"KOLM_UNIT.outside", {3, 0}}};

    const std::unique_ptr<CWall> wall = bed.SetUpWall(resource);

    // Every kind gets one slot per cell of the 2 x 3 wall, filled or not.
    for (int type : {WT_LSP, WT_DSP, WT_DNP, WT_DAP, WT_DVP})
        EXPECT_EQ(wall->GetCells(type).size(), 6u) << type;
    EXPECT_EQ(CellsText(*wall, WT_LSP), "0=KOLM_UNIT.c1 5=KOLM_UNIT.c2");
    // The device origin is the item's wall index minus the cube's own index, times 100. Here (2,1)
    // - (1,1) = (1,0) gives x 100, y 0, and the 2 x 2 cube gives 200 x 200.
    const CWall::WallDisplayDev& c2 = *wall->GetCells(WT_LSP)[5];
    EXPECT_EQ(c2.x, 100);
    EXPECT_EQ(c2.y, 0);
    EXPECT_EQ(c2.width, 200u);
    EXPECT_EQ(c2.height, 200u);
    // The cube at column 3 lies beyond the 3 columns and fills no cell, yet it is still a known
    // cube device and is passed to CreateWall. The item without a cube record is in neither.
    EXPECT_NE(wall->FindCubeDevice("KOLM_UNIT.outside"), nullptr);
    EXPECT_EQ(wall->FindDisplayDevice("KOLM_UNIT.nocube"), nullptr);
    EXPECT_EQ(bed.fakes.journal.front(),
              "CreateWall KOLM_VWALL.w1 2 3 255 255 KOLM_UNIT.c2 KOLM_UNIT.c1 KOLM_UNIT.outside");
    EXPECT_EQ(wall->Windows().GetWallId(), "KOLM_VWALL.w1");
}

struct BUILDER_CASE {
    const char* name;
    const char* model;
    // The cells that take a device, by kind, then the per-output keys in order.
    const char* dsp;
    const char* dnp;
    const char* dap;
    const char* dvp;
    const char* displayIds;
};

void PrintTo(const BUILDER_CASE& builderCase, std::ostream* out)
{
    *out << builderCase.name;
}

class WallProcessorBuilderTest : public ::testing::TestWithParam<BUILDER_CASE> {};

// A 2 x 4 wall with a processor area over columns 1 and 2; the processor shows output OUT1 in cell (row 0,
// column 2), and its output OUT9 lies outside the wall.
TEST_P(WallProcessorBuilderTest, TheModelPicksTheCellsAndKeysOfTheProcessorsDevices)
{
    const BUILDER_CASE& builder = GetParam();
    CWallTestBed bed;
    auto processor = MakeProcessor("P", builder.model, 1, 4);
    processor->display = {MakeOutput("OUT0", {0, 0}), MakeOutput("OUT1", {1, 0}, 3, 1)};
    bed.Put(processor);
    auto resource = MakeWallResource("KOLM_VWALL.w1", 2, 4);
    // The area covers cells 1, 2, 5 and 6. OUT1 lands in cell 2, while OUT9 at {9, 9} lies off the
    // wall and fills no cell, but the cases still expect its key among the display ids.
    resource->pro = {{"P", {1, 0}, {2, 1}, {MakeOutput("OUT1", {2, 0}, 3, 1), MakeOutput("OUT9", {9, 9}, 4, 4)}}};

    const std::unique_ptr<CWall> wall = bed.SetUpWall(resource);

    EXPECT_EQ(CellsText(*wall, WT_DSP), builder.dsp);
    EXPECT_EQ(CellsText(*wall, WT_DNP), builder.dnp);
    EXPECT_EQ(CellsText(*wall, WT_DAP), builder.dap);
    EXPECT_EQ(CellsText(*wall, WT_DVP), builder.dvp);
    EXPECT_EQ(::testing::PrintToString(wall->GetDisplayIds()), builder.displayIds);
    // No processor model fills the cube cells.
    EXPECT_EQ(CellsText(*wall, WT_LSP), "");
}

// Model names are matched regardless of case, and "Velmora Bex7 Pro" still counts as Bex7 while
// "Velmora X" builds nothing. The MYRCube keys come from the output's wall index, row first: {2,
// 0} gives "0-2".
INSTANTIATE_TEST_SUITE_P(
    Models, WallProcessorBuilderTest,
    ::testing::Values(
        BUILDER_CASE{"Bex7PerOutputWithTheProcessorInTheOtherKinds", "Velmora Bex7 Pro", "2=OUT1:3-1|P", "2=P", "2=P",
                     "2=P", "{ \"OUT1:3-1|P\", \"OUT9:4-4|P\" }"},
        BUILDER_CASE{"MYRCubeByPortKey", "velmora myrcube", "2=0-2|P", "2=0-2|P", "", "", "{ \"0-2|P\", \"9-9|P\" }"},
        BUILDER_CASE{"Bex5000IsBuiltAsBex5", "Velmora Bex5000", "2=OUT1:3-1|P", "", "", "",
                     "{ \"OUT1:3-1|P\", \"OUT9:4-4|P\" }"},
        BUILDER_CASE{"TovraOverItsArea", "Velmora Tovra", "", "", "1=P 2=P 5=P 6=P", "1=P 2=P 5=P 6=P", "{}"},
        BUILDER_CASE{"VelmoraAloneOverItsArea", "Velmora", "1=P 2=P 5=P 6=P", "1=P 2=P 5=P 6=P", "1=P 2=P 5=P 6=P",
                     "1=P 2=P 5=P 6=P", "{}"},
        BUILDER_CASE{"VelmoraWithMoreIsNoBuilder", "Velmora X", "", "", "", "", "{}"},
        BUILDER_CASE{"UnknownModelBuildsNothing", "Acme Scaler", "", "", "", "", "{}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WallSetUpTest, AProcessorDeviceStartsWhereTheWallsFirstOutputLiesInTheProcessorsOwnLayout)
{
    CWallTestBed bed;
    auto processor = MakeProcessor("P", "Velmora Bex7", 1, 4);
    processor->display = {MakeOutput("OUT0", {0, 0}), MakeOutput("OUT1", {1, 0}, 3, 1)};
    bed.Put(processor);
    auto resource = MakeWallResource("KOLM_VWALL.w1", 2, 4);
    resource->pro = {{"P", {1, 0}, {2, 1}, {MakeOutput("OUT1", {2, 1}, 3, 1)}}};

    const std::unique_ptr<CWall> wall = bed.SetUpWall(resource);

    // The wall's OUT1 is at (2, 1), the processor's at (1, 0): one cell right and one down.
    const CWall::WallDisplayDev& output = *wall->GetCells(WT_DSP)[6];
    EXPECT_EQ(output.x, 100);
    EXPECT_EQ(output.y, 100);
    EXPECT_EQ(output.width, 400u);
    EXPECT_EQ(output.height, 100u);
    EXPECT_EQ(output.column, 2);
    EXPECT_EQ(output.row, 1);
    EXPECT_EQ(wall->FindProcessorDevice("P"), processor);
    // Both the processor oid and the per-output key resolve to the same processor record.
    EXPECT_EQ(wall->FindProcessorDevice("OUT1:3-1|P"), processor);
}

TEST(WallSetUpTest, TheWindowsStayWhenTheGeometryStaysAndGoWhenTheColumnsChange)
{
    CWallTestBed bed;
    auto resource = MakeWallResource("KOLM_VWALL.w1", 2, 3);
    const std::unique_ptr<CWall> wall = bed.SetUpWall(resource);
    WINDOW_PTR window = MakeWindow(1);
    window->type = WT_LSP;
    wall->Windows().AddWindow(std::move(window));

    auto renamed = MakeWallResource("KOLM_VWALL.w1", 2, 3);
    renamed->name = "another name";
    // Only the name changes, so the window is kept.
    wall->SetUp(renamed);
    EXPECT_EQ(wall->Windows().Windows().size(), 1u);

    // Going from 3 to 4 columns drops every window.
    wall->SetUp(MakeWallResource("KOLM_VWALL.w1", 2, 4));
    EXPECT_TRUE(wall->Windows().Windows().empty());
}

TEST(WallSetUpTest, DestroyingTheWallDeletesItsCubeWallInTheSdk)
{
    CWallTestBed bed;
    std::unique_ptr<CWall> wall = bed.SetUpWall(MakeWallResource("KOLM_VWALL.w1", 1, 1));
    // Clearing drops the setup entries, so only the two destroy calls remain.
    bed.fakes.journal.clear();
    wall.reset();
    // A wall that was never set up still journals a destroy call, with an empty id.
    std::make_unique<CWall>(bed.multiWall).reset();

    EXPECT_THAT(bed.fakes.journal, ElementsAre("DestroyCubeWall KOLM_VWALL.w1", "DestroyCubeWall "));
}

} // namespace
