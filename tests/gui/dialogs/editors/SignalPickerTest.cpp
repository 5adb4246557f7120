/*
 * Tests the picker dialog, a CKOLMDlgContanier hosting a CKOLMSignalView, and the signal view on
 * its own as the main window uses it. SetUp stores signals of types 7 and 1 in the root and in the
 * group "Cams" and installs a factory for the signal edit handler. Helpers find a list item by
 * name, double-click it as a mouse would once the list has laid out, and read the pick back
 * through GetSelection. The tests cover the picker's layout, ending with a double click or OK,
 * filtering by signal type, and how AddResource messages update the tree and the list.
 */
#include "core/messages/MessageCodes.h"
#include "gui/dialogs/editors/KOLMEdigSignal.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/seams/WindowMessages.h"
#include "gui/shell/views/KOLMDlgContanier.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "gui/shell/views/ResourceCommands.h"
#include "model/vocabulary/ResourceTypes.h"

#include "support/gui/ResourceViewFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

constexpr const char* kPickerSignalRoot = "KOLM_SIGNAL.ROOT.ID";
using CSignalPicker = CKOLMDlgContanier<CKOLMSignalView>;

// Counts the picks posted to it, as the main window's pane that holds the signal view would receive them.
class PickCounter : public QWidget {
public:
    bool event(QEvent* event) override
    {
        // Counts only events whose type WindowMessageType gives for WM_RESOURCE_PICKED; every
        // event is still passed on to QWidget.
        if (event->type() == WindowMessageType(WM_RESOURCE_PICKED))
            ++picks;
        return QWidget::event(event);
    }
    int picks = 0;
};

// Signals A, B (HDMI) and V (VIDEO) in the root, and a group "Cams" holding H (HDMI) and W (VIDEO).
class SignalPickerTest : public ResourceViewTest {
protected:
    void SetUp() override
    {
        Add(Signal("KOLM_SIGNAL.a", "A", 7), kPickerSignalRoot);
        Add(Signal("KOLM_SIGNAL.b", "B", 7), kPickerSignalRoot);
        Add(Signal("KOLM_SIGNAL.v", "V", 1), kPickerSignalRoot);
        Add(Group("KOLM_GROUP.cams", "Cams"), kPickerSignalRoot);
        Add(Signal("KOLM_SIGNAL.h", "H", 7), "KOLM_GROUP.cams");
        Add(Signal("KOLM_SIGNAL.w", "W", 1), "KOLM_GROUP.cams");
        // The signal view creates its edit handler through this seam, so the real handler is used.
        seams.dialogs->edigSignal = [](QWidget* view) { return std::make_unique<CKOLMEdigSignal>(view); };
    }

    static QListWidgetItem* Item(const CKOLMResourceListView& list, const QString& name)
    {
        // value(0) gives null when no item has that exact name.
        return list.findItems(name, Qt::MatchExactly).value(0);
    }
    static void DoubleClick(CKOLMResourceListView& list, const QString& name)
    {
        // The list lays its items out when the event loop comes round.
        QCoreApplication::processEvents();
        const QPoint at = list.visualItemRect(Item(list, name)).center();
        // As a mouse does it: a click, then the second press that makes it double.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        // Delivers whatever the double click posted, such as a pick, before the test checks the
        // result.
        QCoreApplication::sendPostedEvents();
    }
    static QStringList Pick(CKOLMResourceListView& list)
    {
        ZOLT_RESOURCE_LIST pick;
        list.GetSelection(pick);
        QStringList names;
        for (const ZOLT_RESOURCE_PTR& resource : pick)
            names << QString::fromStdString(resource->name);
        return names;
    }
};

} // namespace

TEST_F(SignalPickerTest, ThePickerIsDialog226TitledWithTheTypeAndKeepsItsViewWithinFourPixels)
{
    // The type given sets the title; the last argument chooses single selection when true, as the
    // cancelled picker below shows.
    CSignalPicker picker(RT_SCENE, std::nullopt, false);
    picker.show();

    EXPECT_EQ(picker.objectName(), "226");
    EXPECT_EQ(picker.windowTitle(), "Scene");
    EXPECT_EQ(FindControl<QPushButton>(picker, 1)->text(), "Save and Close");
    EXPECT_EQ(FindControl<QPushButton>(picker, 2)->text(), "Cancel");
    EXPECT_FALSE(FindControl<QCheckBox>(picker, 1032)->isVisible());
    // Checked at the initial size and again at 700 by 500, so the layout follows a resize.
    for (const QSize size : {picker.size(), QSize(700, 500)}) {
        picker.resize(size);
        const QRect view = picker.HostedView().geometry();
        const QRect ok = FindControl<QPushButton>(picker, 1)->geometry();
        EXPECT_EQ(view.topLeft(), QPoint(4, 4));
        // right() is the last pixel column, so at a width of 700 the view ends at 695 and leaves
        // columns 696 to 699, a 4-pixel margin like the left one.
        EXPECT_EQ(view.right(), picker.width() - 5);
        // The view's bottom row stops 5 above the OK button's top row, leaving a 4-pixel gap.
        EXPECT_EQ(view.bottom(), ok.top() - 5);
        EXPECT_LT(ok.bottom(), picker.height());
        // The OK button sits in the right third of the picker.
        EXPECT_GT(ok.right(), picker.width() * 2 / 3);
    }
}

TEST_F(SignalPickerTest, ADoubleClickEndsThePickerWithOkAndThatPick)
{
    CSignalPicker picker(RT_SIGNAL, std::nullopt, false);
    picker.show();
    CKOLMResourceListView& list = picker.HostedView().List();
    // Only root members are listed; the group's members are not.
    ASSERT_EQ(ShownNames(list), (QStringList{"A", "B", "V"}));

    DoubleClick(list, "B");

    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(Pick(list), QStringList{"B"});
}

TEST_F(SignalPickerTest, OkPicksWhatIsSelectedThenAndTheEndedPickerKeepsAnsweringIt)
{
    CSignalPicker empty(RT_SIGNAL, std::nullopt, false);
    empty.show();
    QTest::mouseClick(FindControl<QPushButton>(empty, 1), Qt::LeftButton);
    EXPECT_EQ(empty.result(), QDialog::Accepted);
    // OK with nothing selected still accepts, with an empty pick.
    EXPECT_TRUE(Pick(empty.HostedView().List()).isEmpty());

    CSignalPicker picker(RT_SIGNAL, std::nullopt, false);
    picker.show();
    CKOLMResourceListView& list = picker.HostedView().List();
    Item(list, "V")->setSelected(true);
    Item(list, "A")->setSelected(true);
    QTest::mouseClick(FindControl<QPushButton>(picker, 1), Qt::LeftButton);
    // The pick was taken at OK, so clearing the selection afterwards does not change it.
    list.clearSelection();

    // The pick follows list order, not the order in which items were selected.
    EXPECT_EQ(Pick(list), (QStringList{"A", "V"}));

    CSignalPicker cancelled(RT_SIGNAL, std::nullopt, true);
    cancelled.show();
    EXPECT_EQ(cancelled.HostedView().List().selectionMode(), QAbstractItemView::SingleSelection);
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    // The result is 2, the id of the Cancel button checked above, not QDialog::Rejected.
    EXPECT_EQ(cancelled.result(), 2);
}

TEST_F(SignalPickerTest, ClickingAGroupShowsOnlyItsMembersThatPassTheFilter)
{
    // Only type 7 passes: the root shows A and B but not V.
    CSignalPicker picker(RT_SIGNAL, SIGNAL_TYPE_FILTER{7}, false);
    picker.show();
    CKOLMSignalView& view = picker.HostedView();
    EXPECT_EQ(ShownNames(view.List()), (QStringList{"A", "B"}));
    QTreeWidgetItem* root = view.Tree().RootItem();
    ASSERT_EQ(root->childCount(), 1);

    emit view.Tree().itemClicked(root->child(0), 0);

    // Of the group's H and W, only H passes the filter.
    EXPECT_EQ(ShownNames(view.List()), QStringList{"H"});
    EXPECT_EQ(view.List().CurrentGroup()->oid, "KOLM_GROUP.cams");
    // The tree lists groups only; signals never become tree children.
    EXPECT_EQ(root->child(0)->childCount(), 0);
}

TEST_F(SignalPickerTest, InTheMainWindowADoubleClickOpensNothing)
{
    PickCounter pane;
    // The pane owns the view as its parent, so the view is freed with it.
    auto* view = new CKOLMSignalView(&pane);
    view->AttachEditHandlers(nullptr, RT_SIGNAL, std::nullopt, 201, 203);
    pane.resize(800, 300);
    pane.show();

    DoubleClick(view->List(), "A");

    // Outside the picker a double click posts no pick and opens no dialog, but the list still
    // keeps the clicked item as its saved selection.
    EXPECT_EQ(pane.picks, 0);
    EXPECT_TRUE(seams.dialogs->opened.empty());
    EXPECT_EQ(view->List().SavedSelection().size(), 1u);
}

TEST_F(SignalPickerTest, TheSignalViewSplitsAt18PercentAndTakesTheMainWindowsMenus)
{
    CKOLMSignalView view;
    view.AttachEditHandlers(nullptr, RT_SIGNAL, std::nullopt);
    view.resize(1000, 400);
    view.show();
    // 18 % of 1000 pixels is 180; 10 pixels allow for splitter rounding.
    EXPECT_NEAR(view.Tree().width(), 180, 10);
    EXPECT_FALSE(view.List().ContextMenu());
    EXPECT_FALSE(view.Tree().ContextMenu());

    // Attaching again with the two trailing ids is what gives both panes their context menus.
    view.AttachEditHandlers(nullptr, RT_SIGNAL, std::nullopt, 201, 203);
    ASSERT_TRUE(view.List().ContextMenu());
    EXPECT_TRUE(FindControl<QAction>(*view.List().ContextMenu(), ID_RESOURCE_ADD_GROUP));
    EXPECT_TRUE(view.Tree().ContextMenu());
}

// The group pane shows its names without a scroll bar: a group's name wider than 18 % of the picker, and the
// root of a type whose name is narrower than the tree's column.
TEST_F(SignalPickerTest, ThePickersGroupPaneIsWideEnoughForTheGroupsNames)
{
    // The extra group and a matrix give each type a named root and at least one entry in the tree.
    Add(Group("KOLM_GROUP.sources", "Sources"), kPickerSignalRoot);
    Add(Matrix("KOLM_MATRIX.m1", {7}), "KOLM_MATRIX.ROOT.ID");
    for (const int type : {RT_SIGNAL, RT_MATRIX}) {
        SCOPED_TRACE(type);
        CSignalPicker picker(type, std::nullopt, false);
        picker.show();
        QCoreApplication::processEvents();

        CKOLMResourceTreeView& tree = picker.HostedView().Tree();
        const QAbstractItemView& items = tree;
        EXPECT_GE(tree.viewport()->width(), items.sizeHintForColumn(0));
        EXPECT_FALSE(tree.horizontalScrollBar()->isVisible());
        // Wide enough for the names, but never more than half of the hosted view.
        EXPECT_LE(tree.width(), picker.HostedView().width() / 2);
    }
}

TEST_F(SignalPickerTest, AnAddedResourceReachesTheListOfItsGroupAndTheTreeWhichTheListFollowsToAnAddedGroup)
{
    CKOLMSignalView view;
    view.AttachEditHandlers(nullptr, RT_SIGNAL, std::nullopt);

    // The parent oid is in lower case, yet the signal still appears in the root list, while "X",
    // added to "Cams", is not shown because the list shows the root.
    view.AddResource(MSG_RESOURCE(MESSAGE_ADD_RESOURCE, Signal("KOLM_SIGNAL.0", "0", 7), "kolm_signal.root.id", ""));
    view.AddResource(MSG_RESOURCE(MESSAGE_ADD_RESOURCE, Signal("KOLM_SIGNAL.x", "X", 7), "KOLM_GROUP.cams", ""));
    EXPECT_EQ(ShownNames(view.List()), (QStringList{"A", "B", "V", "0"}));
    Add(Group("KOLM_GROUP.desk", "Desk"), kPickerSignalRoot);
    Add(Signal("KOLM_SIGNAL.d", "D", 7), "KOLM_GROUP.desk");
    // "D" was stored before this message, so the list that follows the new group can show it.
    view.AddResource(MSG_RESOURCE(MESSAGE_ADD_RESOURCE, Group("KOLM_GROUP.desk", "Desk"), kPickerSignalRoot, ""));

    // The tree selects the added group, and the list shows its members.
    EXPECT_EQ(view.Tree().currentItem()->text(0), "Desk");
    EXPECT_EQ(view.List().CurrentGroup()->oid, "KOLM_GROUP.desk");
    EXPECT_EQ(ShownNames(view.List()), QStringList{"D"});
    QStringList groups;
    for (int i = 0; i < view.Tree().RootItem()->childCount(); ++i)
        groups << view.Tree().RootItem()->child(i)->text(0);
    // The new group is placed after "Cams" under the root.
    EXPECT_EQ(groups, (QStringList{"Cams", "Desk"}));
}

