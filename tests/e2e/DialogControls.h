#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class CMainFrame;
class CModalDriver;
class QAbstractItemView;
class QAbstractScrollArea;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The controls that an administrator works, found as the program names them (a control by its id, an item by
// its text); a control that is not there fails the test.

// Handles events until the condition holds; false when the bound passed first.
bool WaitUntil(const std::function<bool()>& condition, int boundMs = 10000);
// Fails the test when an expected dialog or menu did not come up within the bound.
void WaitForAnswers(const CModalDriver& driver);

void TypeInto(const QWidget& dialog, int id, const QString& text);
void ClickButton(const QWidget& dialog, int id);
// Picks the item with the text in a drop-down list, or types it into a combo box with an edit; an empty text
// leaves the box as it is.
void ChooseItem(const QWidget& dialog, int id, const QString& text);
// The command of the main frame's menu or toolbar.
void TriggerCommand(CMainFrame& frame, int command);
// The view's context menu, opened with the mouse at the point.
void OpenContextMenu(QAbstractScrollArea& view, const QPoint& point);

// The first item with the text, in the whole tree; null when there is none.
QTreeWidgetItem* TreeItem(const QTreeWidget& tree, const QString& text);
QListWidgetItem* ListItem(const QListWidget& list, const QString& text);
// A click (or a double click) on the item with the text; fails the test when there is none.
void ClickTreeItem(QTreeWidget& tree, const QString& text);
void DoubleClickTreeItem(QTreeWidget& tree, const QString& text);
void DoubleClickListItem(QListWidget& list, const QString& text);
// A click of the mouse on the view at the point (viewport coordinates); a double click as the mouse makes it:
// press and release, then the second press that the view takes as a double click, and its release.
void ClickInView(QAbstractItemView& view, const QPoint& point);
void DoubleClickInView(QAbstractItemView& view, const QPoint& point);
