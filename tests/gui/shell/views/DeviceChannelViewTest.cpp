/*
 * Checks how the device channel view lays out pages and rows: a matrix gets input and output pages
 * and other devices the input page only, a cube takes inputs from its record or from the cube
 * seam, and a failed query leaves the cube unchanged. FormatSignalTypes is checked on its own, and
 * headwater cells are checked for known, deleted and typeless upstream resources.
 */
#include "DeviceChannelViewFixture.h"

#include <QSplitter>
#include <QTabWidget>

namespace {

QStringList PageTitles(QTabWidget& tabs)
{
    QStringList titles;
    for (int page = 0; page < tabs.count(); ++page)
        titles << tabs.tabText(page);
    return titles;
}

} // namespace

TEST(FormatSignalTypes, NamesTheTypesByAscendingCode)
{
    // {7, 6} is named in ascending code order, 6 then 7; an unknown code becomes "UNKNOWN" and an
    // empty set "".
    EXPECT_EQ(FormatSignalTypes({7, 6}), "DRGB/HDMI");
    EXPECT_EQ(FormatSignalTypes({}), "");
    EXPECT_EQ(FormatSignalTypes({999}), "UNKNOWN");
    EXPECT_EQ(FormatSignalTypes({128, 1, 999}), "VIDEO/HDMI-4K/UNKNOWN");
}

TEST_F(DeviceChannelViewTest, AMatrixShowsBothPagesAndOtherDevicesOnlyTheInputs)
{
    auto matrix = Record<MATRIX_RESOURCE>("KOLM_MATRIX.m", RT_MATRIX, "M");
    matrix->inport = {InputChannel(4, {6, 7})};
    matrix->outport = {OutputChannel(9, {7}), OutputChannel(2, {1})};
    auto single = ShowOne(matrix);
    EXPECT_EQ(PageTitles(single->Tabs()), (QStringList{"Input Ports", "Output Ports"}));
    // Columns are the row position, channel id and types, then the headwater's type, device and
    // channel, all empty here since the row has no headwater.
    EXPECT_EQ(RowTexts(single->InputList(), 0), (QStringList{"1", "4", "DRGB/HDMI", "", "", ""}));
    EXPECT_EQ(RowTexts(single->OutputList(), 1), (QStringList{"2", "2", "VIDEO"}));
    EXPECT_EQ(single->OutputList().horizontalHeaderItem(1)->text(), "Chanel ID");

    auto cube = PlacedCube("KOLM_UNIT.a", {0, 0});
    cube->inport = {InputChannel(1, {7})};
    // Several devices: the device list shows them in the given order, and the first one, a cube,
    // gets only the input page.
    auto view = Show(std::make_unique<CKOLMDeviceChannelView>(ZOLT_RESOURCE_LIST{cube, matrix}, "KOLM_VWALL.w"));
    EXPECT_EQ(view->DeviceList().item(0, 0)->text(), "KOLM_UNIT.a");
    EXPECT_EQ(PageTitles(view->Tabs()), QStringList{"Input Ports"});
    EXPECT_EQ(ColumnTexts(view->InputList(), 2), QStringList{"HDMI"});

    // Selecting the matrix brings back the output page and returns to page 0.
    view->DeviceList().selectRow(1);
    EXPECT_EQ(PageTitles(view->Tabs()), (QStringList{"Input Ports", "Output Ports"}));
    EXPECT_EQ(view->Tabs().currentIndex(), 0);
    EXPECT_EQ(ColumnTexts(view->InputList(), 1), QStringList{"4"});
    EXPECT_EQ(ColumnTexts(view->OutputList(), 1), (QStringList{"9", "2"}));

    // The bar starts at a fifth of the width.
    const QList<int> sizes = view->Splitter().sizes();
    // The left pane's share must be within 2 points of 20 percent.
    EXPECT_NEAR(sizes[0] * 100.0 / (sizes[0] + sizes[1]), 20, 2);
}

TEST_F(DeviceChannelViewTest, ACubeWithStoredInputsIsShownAsStoredWithoutAskingTheSdk)
{
    auto cube = PlacedCube("KOLM_UNIT.a", {1, 2});
    cube->inport = {InputChannel(5, {6})};
    seams.cubes->channels.inport = {InputChannel(1, {7})};

    auto view = ShowOne(cube);

    // Stored inputs mean the seam is never queried.
    EXPECT_TRUE(seams.cubes->channelQueries.empty());
    EXPECT_EQ(ColumnTexts(view->InputList(), 1), QStringList{"5"});
}

TEST_F(DeviceChannelViewTest, ACubeWithoutInputsTakesTheSdksChannelsSortedByNumber)
{
    auto cube = PlacedCube("KOLM_UNIT.a", {1, 2});
    CUBE_HARDWAREINFO& report = seams.cubes->channels;
    // The seam answers with channels 3, 1, 2; the view sorts them by number before showing and
    // storing them.
    report.inport = {InputChannel(3, {7}), InputChannel(1, {6}), InputChannel(2, {1})};
    report.inport[1].desc = "DVI in";
    report.engine = "E1";
    report.mcu = "M2";
    report.fpga = "F3";
    report.flash = "L4";
    report.outport = {OutputChannel(1)};
    report.signalchannel = {OutputChannel(2)};
    report.wndchannel = {OutputChannel(3), OutputChannel(4)};

    auto view = Show(std::make_unique<CKOLMDeviceChannelView>(ZOLT_RESOURCE_LIST{cube}, "KOLM_VWALL.w"), true);

    ASSERT_EQ(seams.cubes->channelQueries.size(), 1u);
    EXPECT_EQ(seams.cubes->channelQueries[0].first, "KOLM_VWALL.w");
    // The query carries the wall's oid and the cube's grid index.
    EXPECT_EQ(seams.cubes->channelQueries[0].second, (GRID_INDEX{1, 2}));
    EXPECT_EQ(ColumnTexts(view->InputList(), 1), (QStringList{"1", "2", "3"}));
    // After sorting, channel 1 {6} reads DRGB, 2 {1} VIDEO and 3 {7} HDMI.
    EXPECT_EQ(ColumnTexts(view->InputList(), 2), (QStringList{"DRGB", "VIDEO", "HDMI"}));
    ASSERT_EQ(cube->inport.size(), 3u);
    // The description moved with channel 1 from position 1 to position 0.
    EXPECT_EQ(cube->inport[0].desc, "DVI in");
    EXPECT_EQ((std::vector<std::string>{cube->engine, cube->mcu, cube->fpga, cube->flash}),
        (std::vector<std::string>{"E1", "M2", "F3", "L4"}));
    EXPECT_EQ(cube->outport.size(), 1u);
    EXPECT_EQ(cube->signalchannel.size(), 1u);
    EXPECT_EQ(cube->wndchannel.size(), 2u);
}

TEST_F(DeviceChannelViewTest, AFailedQueryLeavesTheTableEmptyAndTheCubeUnchanged)
{
    auto cube = PlacedCube("KOLM_UNIT.a", {0, 0});
    cube->outport = {OutputChannel(8)};
    // A failing status makes the view ignore the prepared answer: one query, an empty table, no
    // inputs or engine written, and the stored outputs left as they were.
    seams.cubes->answer = RESULT_STATUS(MODULE_CUBESDK, 0x2001);
    seams.cubes->channels.inport = {InputChannel(1, {7})};
    seams.cubes->channels.engine = "E1";

    auto view = ShowOne(cube);

    EXPECT_EQ(seams.cubes->channelQueries.size(), 1u);
    EXPECT_EQ(view->InputList().rowCount(), 0);
    EXPECT_TRUE(cube->inport.empty());
    EXPECT_TRUE(cube->engine.empty());
    ASSERT_EQ(cube->outport.size(), 1u);
    EXPECT_EQ(cube->outport[0].logicno, 8);
}

TEST_F(DeviceChannelViewTest, HeadwatersShowTheirResourceOrWhatIsLeftOfIt)
{
    Add(Signal("KOLM_SIGNAL.cam", "Cam", 7), "KOLM_SIGNAL.ROOT.ID");
    Add(Matrix("KOLM_MATRIX.up", {7}), "KOLM_MATRIX.ROOT.ID");
    auto matrix = Record<MATRIX_RESOURCE>("KOLM_MATRIX.m", RT_MATRIX, "M");
    matrix->inport = {
        InputChannel(1, {7}, {{"KOLM_SIGNAL.cam", RT_SIGNAL, 2}}),
        InputChannel(2, {7}, {{"KOLM_SIGNAL.deleted", RT_SIGNAL, 2}}),
        InputChannel(3, {7}, {{"KOLM_MATRIX.up", RT_MATRIX, -1}}),
        InputChannel(4, {7}, {{"", 0, -1}}),
    };

    auto view = ShowOne(matrix);

    const CKOLMInputChannelListView& inputs = view->InputList();
    EXPECT_EQ(RowTexts(inputs, 0).mid(3), (QStringList{"Signal", "Cam", "2"}));
    // A signal no longer known keeps its type but shows blank device and channel, even with
    // channel 2 stored.
    EXPECT_EQ(RowTexts(inputs, 1).mid(3), (QStringList{"Signal", "", ""}));
    EXPECT_EQ(RowTexts(inputs, 2).mid(3), (QStringList{"Matrix", "KOLM_MATRIX.up", ""}));
    // Type 0 gives a row with all three headwater cells blank.
    EXPECT_EQ(RowTexts(inputs, 3).mid(3), (QStringList{"", "", ""}));
}
