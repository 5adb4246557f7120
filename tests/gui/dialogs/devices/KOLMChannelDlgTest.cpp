/*
 * Tests the channel dialog in its two modes. Opened on one matrix, its channel table is editable
 * and the use-default-channels box 1032 is disabled. Opened on a wall's cubes, only the connection
 * column offers a drop-down and the box can be toggled. The dialog edits the resource it is given,
 * so changes reach the caller's matrix on Save, and also on Cancel when the edit was finished
 * first.
 */
#include "gui/dialogs/devices/KOLMChannelDlg.h"
#include "gui/shell/seams/ControlIds.h"
#include "model/vocabulary/ResourceTypes.h"

#include "support/ResourceRecord.h"
#include "support/gui/ChannelTableHelpers.h"
#include "support/gui/ResourceViewFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// One input (logic number 4, support {7}) and one output, which is enough to edit a single cell.
std::shared_ptr<MATRIX_RESOURCE> OneInputMatrix()
{
    auto matrix = Record<MATRIX_RESOURCE>("KOLM_MATRIX.m", RT_MATRIX, "M");
    matrix->inport = {InputChannel(4, {7})};
    matrix->outport = {OutputChannel(1)};
    return matrix;
}

std::shared_ptr<CUBE_RESOURCE> CubeWithInput(const std::string& name)
{
    auto cube = Record<CUBE_RESOURCE>("KOLM_UNIT." + name, RT_UNIT, name);
    cube->inport = {InputChannel(1, {6})};
    return cube;
}

class ChannelDlgTest : public ResourceViewTest {
protected:
    // Clicks with a real mouse event through QTest, so the check box toggles through Qt's own
    // handling before the dialog reads it.
    static void Press(CKOLMChannelDlg& dialog, int id) { QTest::mouseClick(FindControl<QAbstractButton>(dialog, id), Qt::LeftButton); }
};

} // namespace

TEST_F(ChannelDlgTest, ForOneMatrixTheChannelsAreEditableAndTheDefaultsCannotBeChosen)
{
    auto matrix = OneInputMatrix();
    CKOLMChannelDlg dialog(matrix);
    dialog.show();
    CKOLMInputChannelListView& inputs = dialog.View().InputList();

    EXPECT_EQ(dialog.windowTitle(), "Edit Device Channel");
    EXPECT_EQ(dialog.objectName(), "226");
    EXPECT_EQ(FindControl<QPushButton>(dialog, 1)->text(), "Save and Close");
    EXPECT_EQ(FindControl<QPushButton>(dialog, 2)->text(), "Cancel");
    EXPECT_FALSE(FindControl<QCheckBox>(dialog, 1032)->isEnabled());
    EXPECT_EQ(dialog.View().DeviceList().rowCount(), 1);
    EXPECT_EQ(dialog.View().Tabs().count(), 2);
    ClickCell(inputs, 0, 1);
    EXPECT_NE(ShownEditBox(inputs), nullptr);

    // Checks the layout at the opening size and after a resize. The view keeps a 4-pixel margin at
    // the top left, and its right() at width - 5 means a 4-pixel margin on the right too. Its
    // bottom sits 5 pixels above the OK button, and the check box lies below it.
    for (const QSize size : {dialog.size(), QSize(1100, 700)}) {
        dialog.resize(size);
        const QRect view = dialog.View().geometry();
        const QRect ok = FindControl<QPushButton>(dialog, 1)->geometry();
        EXPECT_EQ(view.topLeft(), QPoint(4, 4));
        EXPECT_EQ(view.right(), dialog.width() - 5);
        EXPECT_EQ(view.bottom(), ok.top() - 5);
        EXPECT_GT(FindControl<QCheckBox>(dialog, 1032)->geometry().top(), view.bottom());
    }
}

TEST_F(ChannelDlgTest, ForAWallsCubesOnlyTheConnectionsAreEditableAndTheDefaultsCanBeChosen)
{
    CKOLMChannelDlg dialog(ZOLT_RESOURCE_LIST{CubeWithInput("C1"), CubeWithInput("C2"), CubeWithInput("C3")}, "KOLM_VWALL.w");
    dialog.show();
    CKOLMInputChannelListView& inputs = dialog.View().InputList();
    auto* defaults = FindControl<QCheckBox>(dialog, 1032);

    EXPECT_TRUE(defaults->isEnabled());
    EXPECT_FALSE(defaults->isChecked());
    EXPECT_EQ(dialog.View().DeviceList().rowCount(), 3);
    EXPECT_EQ(dialog.View().Tabs().count(), 1);
    // Columns 1 and 2 open no editor for cubes; only column 3 gives a drop-down.
    for (const int column : {1, 2}) {
        ClickCell(inputs, 0, column);
        EXPECT_EQ(ShownEditBox(inputs), nullptr);
        EXPECT_EQ(ShownDropDown(inputs), nullptr);
    }
    ClickCell(inputs, 0, 3);
    EXPECT_NE(ShownDropDown(inputs), nullptr);

    EXPECT_FALSE(dialog.UseDefaultChannels());
    Press(dialog, 1032);
    EXPECT_TRUE(dialog.UseDefaultChannels());
    Press(dialog, 1032);
    EXPECT_FALSE(dialog.UseDefaultChannels());
    // Three presses leave the box checked, and OK keeps that choice after the dialog closes.
    Press(dialog, 1032);
    Press(dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.UseDefaultChannels());
}

TEST_F(ChannelDlgTest, OkKeepsTheNumberStillBeingTypedAndCancelKeepsFinishedEdits)
{
    auto matrix = OneInputMatrix();
    {
        CKOLMChannelDlg dialog(matrix);
        dialog.show();
        ClickCell(dialog.View().InputList(), 0, 1);
        QTest::keyClicks(ShownEditBox(dialog.View().InputList()), "2");
        // OK commits "2" even though the editor was still open.
        Press(dialog, 1);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(matrix->inport[0].logicno, 2);

    CKOLMChannelDlg dialog(matrix);
    dialog.show();
    CKOLMInputChannelListView& inputs = dialog.View().InputList();
    ClickCell(inputs, 0, 1);
    QTest::keyClicks(ShownEditBox(inputs), "5");
    // Clicking another cell finishes the edit of "5" before Cancel, so the edit stays. Cancel ends
    // with result 2, which is not QDialog::Rejected.
    ClickCell(inputs, 0, 0);
    Press(dialog, 2);
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(matrix->inport[0].logicno, 5);
}
