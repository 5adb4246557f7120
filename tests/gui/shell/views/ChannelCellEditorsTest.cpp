/*
 * Drives the cell editors of the device channel view's input and output tables with clicks and
 * keys, then checks both the cell text and the record fields written back. Clicking another cell
 * is what ends an edit and commits it. The fixture's Show decides whether the input table has
 * fixed columns, and that changes which columns open an editor. OnPicker arms an action before a
 * double-click that opens the modal resource picker, so the action can run while the picker is
 * open.
 */
#include "DeviceChannelViewFixture.h"

#include "gui/shell/views/KOLMDlgContanier.h"
#include "gui/shell/views/KOLMSignalView.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using CPicker = CKOLMDlgContanier<CKOLMSignalView>;

// findText gives -1 for a text the combo lacks, which clears the current choice instead of
// failing.
void Choose(QComboBox& combo, const QString& text)
{
    combo.setCurrentIndex(combo.findText(text));
}

// The picker, once it runs modally, gets the action; the events handled before it runs leave the action waiting,
// and anything else that runs modally is closed as a failure.
void OnPicker(const std::function<void(CPicker&)>& act, int turnsLeft = 100)
{
    // A zero-delay timer runs on a later turn of the event loop, which is inside the picker's own
    // loop once it runs modally. If no modal widget has appeared after 100 turns, the cast of null
    // fails and a failure is recorded with nothing to close.
    QTimer::singleShot(0, [act, turnsLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && turnsLeft > 0)
            return OnPicker(act, turnsLeft - 1);
        auto* picker = dynamic_cast<CPicker*>(modal);
        if (!picker) {
            ADD_FAILURE() << "no resource picker runs";
            // Closing the unexpected modal widget ends its loop so the test cannot hang on it.
            if (modal)
                modal->close();
            return;
        }
        act(*picker);
    });
}

// One output numbered 3 with type 7 gives the output page exactly one row.
std::shared_ptr<MATRIX_RESOURCE> MatrixWithInputs(std::vector<SPATH_INPUT_DYNAMIC> inputs)
{
    auto matrix = Record<MATRIX_RESOURCE>("KOLM_MATRIX.m", RT_MATRIX, "M");
    matrix->inport = std::move(inputs);
    matrix->outport = {OutputChannel(3, {7})};
    return matrix;
}

} // namespace

TEST_F(DeviceChannelViewTest, ClicksStartTheColumnsEditorsButNotWithShiftOrCtrlNorOnFixedChannels)
{
    auto matrix = MatrixWithInputs({InputChannel(1, {7}), InputChannel(2, {7})});
    // The list form with fixed columns, as the channel dialog builds it for several devices.
    auto fixed = Show(std::make_unique<CKOLMDeviceChannelView>(ZOLT_RESOURCE_LIST{matrix}, ""), true);
    CKOLMInputChannelListView& list = fixed->InputList();
    // Each click states whether an edit box or a drop-down should be showing afterwards. In the
    // fixed table only column 3 opens a drop-down, and Shift or Ctrl stops even that.
    const struct {
        int row;
        int column;
        Qt::KeyboardModifiers keys;
        bool box;
        bool dropDown;
    } clicks[] = {
        {0, 1, Qt::NoModifier, false, false},
        {0, 2, Qt::NoModifier, false, false},
        {0, 3, Qt::NoModifier, false, true},
        {1, 3, Qt::ShiftModifier, false, false},
        {0, 3, Qt::ControlModifier, false, false},
        {1, 0, Qt::NoModifier, false, false},
    };
    for (const auto& click : clicks) {
        ClickCell(list, click.row, click.column, click.keys);
        EXPECT_EQ(ShownEditBox(list) != nullptr, click.box) << click.row << "," << click.column;
        EXPECT_EQ(ShownDropDown(list) != nullptr, click.dropDown) << click.row << "," << click.column;
    }

    // Without fixed columns, column 1 opens an edit box and column 2 a drop-down; the click on
    // column 2 also closes the box from column 1.
    auto editable = ShowOne(matrix);
    ClickCell(editable->InputList(), 0, 1);
    EXPECT_NE(ShownEditBox(editable->InputList()), nullptr);
    ClickCell(editable->InputList(), 0, 2);
    EXPECT_EQ(ShownEditBox(editable->InputList()), nullptr);
    EXPECT_NE(ShownDropDown(editable->InputList()), nullptr);
}

TEST_F(DeviceChannelViewTest, ChannelIdTakesDigitsOnlyAndAnEmptyBoxStoresZero)
{
    auto matrix = MatrixWithInputs({InputChannel(4, {7})});
    auto view = ShowOne(matrix);
    CKOLMInputChannelListView& list = view->InputList();

    ClickCell(list, 0, 1);
    QLineEdit* box = ShownEditBox(list);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "4");
    // The box opens with its whole text selected, so typing replaces it: "1a2" over a selected "4"
    // leaves "12", the letter being refused.
    EXPECT_EQ(box->selectedText(), "4");
    QTest::keyClicks(box, "1a2");
    EXPECT_EQ(box->text(), "12");
    // Clicking away commits: the cell shows "12" and logicno becomes 12.
    ClickCell(list, 0, 0);
    EXPECT_EQ(ShownEditBox(list), nullptr);
    EXPECT_EQ(list.CellText(0, 1), "12");
    EXPECT_EQ(matrix->inport[0].logicno, 12);

    ClickCell(list, 0, 1);
    // An emptied box leaves an empty cell but stores 0.
    ShownEditBox(list)->clear();
    ClickCell(list, 0, 0);
    EXPECT_EQ(list.CellText(0, 1), "");
    EXPECT_EQ(matrix->inport[0].logicno, 0);
}

TEST_F(DeviceChannelViewTest, TheSignalTypeDropDownReplacesTheSetOnlyWhenATypeIsChosen)
{
    auto matrix = MatrixWithInputs({InputChannel(1, {6, 7})});
    auto view = ShowOne(matrix);
    CKOLMInputChannelListView& list = view->InputList();

    ClickCell(list, 0, 2);
    QComboBox* types = ShownDropDown(list);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(DropDownTexts(*types), (QStringList{"VIDEO", "DRGB", "HDMI", "ARGB", "DP", "HDMI-4K"}));
    // With two types in the set, no entry is preselected, so closing without a choice keeps {6, 7}
    // as it was.
    EXPECT_EQ(types->currentIndex(), -1);
    ClickCell(list, 0, 0);
    EXPECT_EQ(list.CellText(0, 2), "DRGB/HDMI");
    EXPECT_EQ(matrix->inport[0].support, (std::set<int>{6, 7}));

    ClickCell(list, 0, 2);
    // Choosing one type replaces the whole set: {6, 7} becomes {7}.
    Choose(*ShownDropDown(list), "HDMI");
    ClickCell(list, 0, 0);
    EXPECT_EQ(list.CellText(0, 2), "HDMI");
    EXPECT_EQ(matrix->inport[0].support, std::set<int>{7});

    // Opened on a type it offers, that type is preselected.
    ClickCell(list, 0, 2);
    EXPECT_EQ(ShownDropDown(list)->currentText(), "HDMI");
}

TEST_F(DeviceChannelViewTest, AnotherConnectedTypeForgetsTheDeviceAndChannelTheSameKeepsThem)
{
    Add(Matrix("KOLM_MATRIX.up", {7}), "KOLM_MATRIX.ROOT.ID");
    // Row 0 starts with two headwaters; an edit of the connected type keeps at most the first.
    auto matrix = MatrixWithInputs({InputChannel(1, {7}, {{"KOLM_MATRIX.up", RT_MATRIX, 1}, {"KOLM_MATRIX.x", RT_MATRIX, 2}}),
        InputChannel(2, {7})});
    auto view = ShowOne(matrix);
    CKOLMInputChannelListView& list = view->InputList();

    ClickCell(list, 0, 3);
    QComboBox* types = ShownDropDown(list);
    ASSERT_NE(types, nullptr);
    // The current choice comes from the first headwater's type.
    EXPECT_EQ(DropDownTexts(*types), (QStringList{"Signal", "Matrix", "Cube"}));
    EXPECT_EQ(types->currentText(), "Matrix");
    // Closing on the same type keeps the first headwater's device and channel and drops the
    // second.
    ClickCell(list, 0, 0);
    EXPECT_EQ(RowTexts(list, 0).mid(3), (QStringList{"Matrix", "KOLM_MATRIX.up", "1"}));
    EXPECT_EQ(matrix->inport[0].headwater, (std::list<SPATH_HEADWATER>{{"KOLM_MATRIX.up", RT_MATRIX, 1}}));

    ClickCell(list, 0, 3);
    // Another type resets the device to "" and the channel to -1, which show as empty cells.
    Choose(*ShownDropDown(list), "Cube");
    ClickCell(list, 0, 0);
    EXPECT_EQ(RowTexts(list, 0).mid(3), (QStringList{"Cube", "", ""}));
    EXPECT_EQ(matrix->inport[0].headwater, (std::list<SPATH_HEADWATER>{{"", RT_UNIT, -1}}));

    // A row without a headwater gets one.
    ClickCell(list, 1, 3);
    // Row 1 has no headwater, so "Signal" is preselected, and closing the drop-down adds {"",
    // RT_SIGNAL, -1}.
    EXPECT_EQ(ShownDropDown(list)->currentText(), "Signal");
    ClickCell(list, 1, 0);
    EXPECT_EQ(matrix->inport[1].headwater, (std::list<SPATH_HEADWATER>{{"", RT_SIGNAL, -1}}));
}

TEST_F(DeviceChannelViewTest, TheConnectedChannelOffersTheUpstreamDevicesOwnOutputs)
{
    auto first = Record<MATRIX_RESOURCE>("KOLM_MATRIX.a", RT_MATRIX, "A");
    first->outport = {OutputChannel(2), OutputChannel(1)};
    auto second = Record<MATRIX_RESOURCE>("KOLM_MATRIX.b", RT_MATRIX, "B");
    second->outport = {OutputChannel(9), OutputChannel(5), OutputChannel(9)};
    Add(first, "KOLM_MATRIX.ROOT.ID");
    Add(second, "KOLM_MATRIX.ROOT.ID");
    Add(Signal("KOLM_SIGNAL.cam", "Cam", 7), "KOLM_SIGNAL.ROOT.ID");
    auto matrix = MatrixWithInputs({
        InputChannel(1, {7}, {{"KOLM_SIGNAL.cam", RT_SIGNAL, 1}}),
        InputChannel(2, {7}, {{"", RT_MATRIX, -1}}),
        InputChannel(3, {7}),
        InputChannel(4, {7}, {{"KOLM_MATRIX.a", RT_MATRIX, -1}}),
        InputChannel(5, {7}, {{"KOLM_MATRIX.b", RT_MATRIX, 5}}),
    });
    auto view = ShowOne(matrix);
    CKOLMInputChannelListView& list = view->InputList();

    // A signal headwater, a matrix headwater with no device and a row without headwater all open
    // no channel drop-down.
    for (const int row : {0, 1, 2}) {
        ClickCell(list, row, 5);
        EXPECT_EQ(ShownDropDown(list), nullptr) << row;
    }
    ClickCell(list, 3, 5);
    ASSERT_NE(ShownDropDown(list), nullptr);
    // Matrix a's outputs 2 and 1 are offered in ascending order.
    EXPECT_EQ(DropDownTexts(*ShownDropDown(list)), (QStringList{"1", "2"}));
    ClickCell(list, 4, 5);
    // Matrix b's outputs 9, 5, 9 come out once each as 5, 9, and the stored channel 5 is
    // preselected.
    EXPECT_EQ(DropDownTexts(*ShownDropDown(list)), (QStringList{"5", "9"}));
    EXPECT_EQ(ShownDropDown(list)->currentText(), "5");
    Choose(*ShownDropDown(list), "9");
    ClickCell(list, 0, 0);
    EXPECT_EQ(list.CellText(4, 5), "9");
    // The choice is written to the first headwater's channel.
    EXPECT_EQ(matrix->inport[4].headwater.front().channel, 9);
}

TEST_F(DeviceChannelViewTest, APickedCubeBecomesTheUpstreamDeviceOnChannelZero)
{
    Add(Cube("KOLM_UNIT.hdmi", {7}), "KOLM_UNIT.ROOT.ID");
    Add(Cube("KOLM_UNIT.dvi", {6}), "KOLM_UNIT.ROOT.ID");
    Add(Cube("KOLM_UNIT.old", {6}), "KOLM_UNIT.ROOT.ID");
    auto matrix = MatrixWithInputs({InputChannel(1, {7}, {{"KOLM_UNIT.old", RT_UNIT, 3}}), InputChannel(2, {7})});
    auto view = ShowOne(matrix);
    CKOLMInputChannelListView& list = view->InputList();
    ASSERT_EQ(RowTexts(list, 0).mid(3), (QStringList{"Cube", "KOLM_UNIT.old", "3"}));

    // Without a headwater there is nothing to pick for.
    DoubleClickCell(list, 1, 4);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QStringList offered;
    // Armed before the double-click, since the action has to run while the picker is open.
    OnPicker([&](CPicker& picker) {
        offered = ShownNames(picker.HostedView().List());
        picker.reject();
    });
    DoubleClickCell(list, 0, 4);
    // Only cubes sharing the input's type 7 are offered, so both type-6 cubes are left out, the
    // current upstream one included.
    EXPECT_EQ(offered, QStringList{"KOLM_UNIT.hdmi"});
    // Rejecting the picker leaves the headwater untouched.
    EXPECT_EQ(matrix->inport[0].headwater.front(), (SPATH_HEADWATER{"KOLM_UNIT.old", RT_UNIT, 3}));

    OnPicker([](CPicker& picker) {
        CKOLMResourceListView& choices = picker.HostedView().List();
        choices.setCurrentItem(choices.item(0));
        // Accepting with the first entry selected makes it the device and resets the channel from
        // 3 to 0.
        picker.done(QDialog::Accepted);
    });
    DoubleClickCell(list, 0, 4);
    EXPECT_EQ(matrix->inport[0].headwater.front(), (SPATH_HEADWATER{"KOLM_UNIT.hdmi", RT_UNIT, 0}));
    EXPECT_EQ(RowTexts(list, 0).mid(3), (QStringList{"Cube", "KOLM_UNIT.hdmi", "0"}));
}

TEST_F(DeviceChannelViewTest, EditingAnOutputRowChangesTheCellOnly)
{
    auto matrix = MatrixWithInputs({});
    auto view = ShowOne(matrix);
    CKOLMOutputChannelListView& list = view->OutputList();
    // Page 1 holds the output table.
    view->Tabs().setCurrentIndex(1);

    ClickCell(list, 0, 1);
    QTest::keyClicks(ShownEditBox(list), "77");
    ClickCell(list, 0, 2);
    Choose(*ShownDropDown(list), "DP");
    ClickCell(list, 0, 0);

    // Column 0 is the 1-based row position; the edits show in the cells, while the record keeps
    // logicno 3 and support {7}.
    EXPECT_EQ(RowTexts(list, 0), (QStringList{"1", "77", "DP"}));
    EXPECT_EQ(matrix->outport[0].logicno, 3);
    EXPECT_EQ(matrix->outport[0].support, std::set<int>{7});
}

TEST_F(DeviceChannelViewTest, TheFocusLeavingTheTableOrComingBackToItEndsTheEdit)
{
    auto matrix = MatrixWithInputs({InputChannel(1, {7}), InputChannel(2, {7})});
    auto view = ShowOne(matrix);
    // Lets the setFocus calls below actually move the focus within this window.
    view->activateWindow();
    CKOLMInputChannelListView& list = view->InputList();

    // The drop-down leaves the focus on the table; it going to the device list ends the edit.
    ClickCell(list, 0, 2);
    ASSERT_TRUE(list.hasFocus());
    QComboBox* types = ShownDropDown(list);
    Choose(*types, "VIDEO");
    // Moving the focus to the device list commits VIDEO, stored as code 1.
    view->DeviceList().setFocus();
    EXPECT_TRUE(types->isHidden());
    EXPECT_EQ(matrix->inport[0].support, std::set<int>{1});

    // The edit box, the table's own, holds the focus; the table taking it back ends the edit.
    ClickCell(list, 1, 1);
    QLineEdit* box = ShownEditBox(list);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_FALSE(box->isHidden());
    box->setText("8");
    // The edit box holds the focus, so the table taking it back ends the edit and stores 8.
    list.setFocus();
    EXPECT_TRUE(box->isHidden());
    EXPECT_EQ(matrix->inport[1].logicno, 8);
}

TEST_F(DeviceChannelViewTest, ScrollingAndClosingEndTheEditAndKeepItsValue)
{
    // Sixty rows make the table tall enough to scroll.
    std::vector<SPATH_INPUT_DYNAMIC> inputs;
    for (int number = 1; number <= 60; ++number)
        inputs.push_back(InputChannel(number, {7}));
    auto matrix = MatrixWithInputs(inputs);
    auto view = ShowOne(matrix);
    CKOLMInputChannelListView& list = view->InputList();

    ClickCell(list, 0, 2);
    Choose(*ShownDropDown(list), "VIDEO");
    // Scrolling hides the open drop-down and still commits VIDEO.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    EXPECT_EQ(ShownDropDown(list), nullptr);
    EXPECT_EQ(matrix->inport[0].support, std::set<int>{1});

    list.verticalScrollBar()->setValue(0);
    ClickCell(list, 1, 1);
    ShownEditBox(list)->setText("31");
    // Destroying the view with the box still open still writes 31 to the record.
    view.reset();
    EXPECT_EQ(matrix->inport[1].logicno, 31);
}
