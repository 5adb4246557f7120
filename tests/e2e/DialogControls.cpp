/*
 * Works the program's controls as a test needs: it finds a control by its id or an item by its
 * exact text, sets it, and sends mouse and context-menu events to views. Failures go through gtest
 * assertions, and a fatal one ends only the helper it is in. WaitUntil and WaitForAnswers keep the
 * event loop turning, which lets a modal driver answer the dialogs these clicks open.
 */
#include "DialogControls.h"

#include "ModalDriver.h"

#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/ControlIds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The centre of the item with the text, scrolled into view; none, failing the test, when the tree has no such item.
std::optional<QPoint> ShownTreeItem(QTreeWidget& tree, const QString& text)
{
    QTreeWidgetItem* item = TreeItem(tree, text);
    EXPECT_TRUE(item) << "the tree shows no " << text.toStdString();
    if (!item)
        return std::nullopt;
    // Scrolling comes first because visualItemRect is in current viewport coordinates and is empty
    // for an item scrolled out of sight.
    tree.scrollToItem(item);
    return tree.visualItemRect(item).center();
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition, int boundMs)
{
    // qWaitFor handles events between checks of the condition and returns true as soon as it
    // holds, or false after boundMs.
    return QTest::qWaitFor(condition, boundMs);
}

void WaitForAnswers(const CModalDriver& driver)
{
    EXPECT_TRUE(WaitUntil([&] { return driver.AllAnswered(); })) << "an expected dialog or menu did not come up";
}

void TypeInto(const QWidget& dialog, int id, const QString& text)
{
    QLineEdit* edit = FindControl<QLineEdit>(dialog, id);
    ASSERT_TRUE(edit) << "no edit " << id;
    // The text is set directly rather than typed key by key, so textChanged fires but textEdited
    // does not.
    edit->setText(text);
}

void ClickButton(const QWidget& dialog, int id)
{
    QAbstractButton* button = FindControl<QAbstractButton>(dialog, id);
    ASSERT_TRUE(button) << "no button " << id;
    // A hidden button fails the test instead of taking a click that no user could make.
    ASSERT_TRUE(button->isVisible()) << "button " << id << " is hidden";
    QTest::mouseClick(button, Qt::LeftButton);
}

void ChooseItem(const QWidget& dialog, int id, const QString& text)
{
    if (text.isEmpty())
        return;
    QComboBox* box = FindControl<QComboBox>(dialog, id);
    ASSERT_TRUE(box) << "no combo box " << id;
    // findText matches exactly and case-sensitively by default; an offered item wins over typing,
    // even in an editable box.
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(text);
    else
        FAIL() << "combo box " << id << " offers no " << text.toStdString();
}

void TriggerCommand(CMainFrame& frame, int command)
{
    QAction* action = frame.Command(command);
    ASSERT_TRUE(action) << "no command " << command;
    action->trigger();
}

void OpenContextMenu(QAbstractScrollArea& view, const QPoint& point)
{
    // The event carries both the viewport point and its global position, as a real right click
    // would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view.viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(view.viewport(), &event);
}

QTreeWidgetItem* TreeItem(const QTreeWidget& tree, const QString& text)
{
    // MatchRecursive searches every level of the tree; when several items share the text, the
    // first one found is returned.
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

QListWidgetItem* ListItem(const QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

void ClickTreeItem(QTreeWidget& tree, const QString& text)
{
    if (const std::optional<QPoint> item = ShownTreeItem(tree, text))
        ClickInView(tree, *item);
}

void DoubleClickTreeItem(QTreeWidget& tree, const QString& text)
{
    if (const std::optional<QPoint> item = ShownTreeItem(tree, text))
        DoubleClickInView(tree, *item);
}

void DoubleClickListItem(QListWidget& list, const QString& text)
{
    QListWidgetItem* item = ListItem(list, text);
    ASSERT_TRUE(item) << "the list shows no " << text.toStdString();
    list.scrollToItem(item);
    DoubleClickInView(list, list.visualItemRect(item).center());
}

void ClickInView(QAbstractItemView& view, const QPoint& point)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
}

void DoubleClickInView(QAbstractItemView& view, const QPoint& point)
{
    // The single click gives the view the first press and release that a real double click begins
    // with.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, point);
}
