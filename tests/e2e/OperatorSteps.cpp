#include "OperatorSteps.h"

#include "ModalDriver.h"

#include "gui/shell/ControlIds.h"
#include "gui/shell/KOLMResourceListView.h"
#include "gui/shell/KOLMResourceTreeView.h"
#include "gui/shell/KOLMSignalView.h"
#include "gui/shell/KOLMView.h"
#include "gui/shell/KOLMWnd.h"
#include "gui/shell/MainFrame.h"
#include "gui/shell/ResourceCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDrag>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kLogIn = 32994;
constexpr int kSave = 1;

void Type(const QWidget& dialog, int id, const QString& text)
{
    QLineEdit* edit = FindControl<QLineEdit>(dialog, id);
    ASSERT_TRUE(edit) << "no edit " << id;
    edit->setText(text);
}

void Click(const QWidget& dialog, int id)
{
    QAbstractButton* button = FindControl<QAbstractButton>(dialog, id);
    ASSERT_TRUE(button) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Picks the item with the text in a drop-down list, or types it into a combo box with an edit.
void Choose(const QWidget& dialog, int id, const QString& text)
{
    if (text.isEmpty())
        return;
    QComboBox* box = FindControl<QComboBox>(dialog, id);
    ASSERT_TRUE(box) << "no combo box " << id;
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(text);
    else
        FAIL() << "combo box " << id << " offers no " << text.toStdString();
}

void Trigger(CMainFrame& frame, int command)
{
    QAction* action = frame.Command(command);
    ASSERT_TRUE(action) << "no command " << command;
    action->trigger();
}

void WaitForAnswers(const CModalDriver& driver)
{
    EXPECT_TRUE(WaitUntil([&] { return driver.AllAnswered(); })) << "an expected dialog or menu did not come up";
}

void OpenContextMenu(QAbstractScrollArea& view, const QPoint& point)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view.viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(view.viewport(), &event);
}

QTreeWidgetItem* TreeItem(const QTreeWidget& tree, const QString& text)
{
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

QListWidgetItem* ListItem(const QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// Catches the drag that a widget starts with its own payload and ends it without a drop anywhere, keeping a copy
// of the payload. Without a display server the drag ends at once; under X its loop runs until the catch ends it.
class CDragCatcher : public QObject {
public:
    explicit CDragCatcher(QWidget& source) : source_(source) { source_.installEventFilter(this); }
    ~CDragCatcher() override { source_.removeEventFilter(this); }

    // The payload; null when no drag started.
    std::unique_ptr<QMimeData> TakePayload()
    {
        Copy();
        return std::move(payload_);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The child is not built yet when it is added: it is told from the others once it is.
        if (event->type() == QEvent::ChildAdded) {
            children_.emplace_back(static_cast<QChildEvent*>(event)->child());
            QTimer::singleShot(0, this, [this] { EndRunningDrag(); });
        }
        return false;
    }

private:
    QDrag* Drag() const
    {
        for (const QPointer<QObject>& child : children_) {
            if (auto* drag = qobject_cast<QDrag*>(child.data()))
                return drag;
        }
        return nullptr;
    }

    // False when there is no drag or its payload was copied before.
    bool Copy()
    {
        const QDrag* drag = Drag();
        if (copied_ || !drag || !drag->mimeData())
            return false;
        copied_ = true;
        payload_ = std::make_unique<QMimeData>();
        for (const QString& format : drag->mimeData()->formats())
            payload_->setData(format, drag->mimeData()->data(format));
        return true;
    }

    void EndRunningDrag()
    {
        if (Copy() && source_.window()->windowHandle())
            QTest::keyClick(source_.window()->windowHandle(), Qt::Key_Escape);
    }

    QWidget& source_;
    std::vector<QPointer<QObject>> children_;
    bool copied_ = false;
    std::unique_ptr<QMimeData> payload_;
};

// The canvas, or the window on it, under the canvas point, and the point in its coordinates.
std::pair<QWidget*, QPoint> CanvasTarget(CKOLMView& canvas, const QPoint& canvasPoint)
{
    QWidget* target = canvas.childAt(canvasPoint);
    while (target && target->parentWidget() != &canvas)
        target = target->parentWidget();
    if (!target)
        return {&canvas, canvasPoint};
    return {target, target->mapFrom(&canvas, canvasPoint)};
}

} // namespace

bool WaitUntil(const std::function<bool()>& condition, int boundMs)
{
    return QTest::qWaitFor(condition, boundMs);
}

void LogInAsAdmin(CMainFrame& frame, CModalDriver& driver, const QString& password)
{
    driver.ExpectDialog("247", [&](QDialog& login) {
        Type(login, 32993, password);
        Click(login, kLogIn);
    });
    Trigger(frame, 32998);
    WaitForAnswers(driver);
}

void AddSignalGroup(CMainFrame& frame, CModalDriver& driver, const QString& name)
{
    CKOLMResourceListView& list = frame.SignalView().List();
    driver.ExpectMenuCommand(ID_RESOURCE_ADD_GROUP);
    driver.ExpectDialog("222", [&](QDialog& group) {
        Type(group, 32793, name);
        Click(group, kSave);
    });
    OpenContextMenu(list, QPoint(5, 5));
    WaitForAnswers(driver);
    EXPECT_TRUE(WaitUntil([&] { return TreeItem(frame.SignalView().Tree(), name) != nullptr; }))
        << "the signal tree shows no group " << name.toStdString();
}

void AddSignal(CMainFrame& frame, CModalDriver& driver, const QString& group, const QString& name,
    const QString& signalType)
{
    CKOLMResourceTreeView& tree = frame.SignalView().Tree();
    QTreeWidgetItem* groupItem = TreeItem(tree, group);
    ASSERT_TRUE(groupItem) << "the signal tree shows no group " << group.toStdString();
    tree.scrollToItem(groupItem);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(groupItem).center());

    CKOLMResourceListView& list = frame.SignalView().List();
    driver.ExpectMenuCommand(ID_RESOURCE_ADD);
    driver.ExpectDialog("223", [&](QDialog& signal) {
        Type(signal, 32793, name);
        Choose(signal, 32794, signalType);
        Click(signal, kSave);
    });
    OpenContextMenu(list, QPoint(5, 5));
    WaitForAnswers(driver);
    EXPECT_TRUE(WaitUntil([&] { return ListItem(list, name) != nullptr; }))
        << "the signal list shows no " << name.toStdString();
}

void ConfigureWall(CMainFrame& frame, CModalDriver& driver, const WALL_SETTING& setting)
{
    driver.ExpectDialog("238", [&](QDialog& wall) {
        Type(wall, 32793, setting.name);
        Choose(wall, 32795, setting.model);
        Choose(wall, 1000, setting.rows);
        Choose(wall, 1001, setting.columns);
        Choose(wall, 1002, setting.port);
        Choose(wall, 1003, setting.settings);
        Click(wall, kSave);
    });
    Trigger(frame, 57600);
    WaitForAnswers(driver);
    EXPECT_TRUE(WaitUntil([&] { return frame.Canvas().Wall() != nullptr; })) << "the canvas shows no wall";
}

QPoint CubeCentre(const CKOLMView& canvas, int row, int column)
{
    return CubeCells(canvas, row, column).center();
}

QRect CubeCells(const CKOLMView& canvas, int row, int column, int rows, int columns)
{
    const CCanvasGrid& grid = canvas.Grid();
    return QRect(grid.Rect().left() + column * grid.CellWidth(), grid.Rect().top() + row * grid.CellHeight(),
        columns * grid.CellWidth(), rows * grid.CellHeight());
}

CKOLMWnd* CanvasWindow(const CKOLMView& canvas, int windowId)
{
    for (CKOLMWnd* window : canvas.Windows()) {
        if (window->Record() && window->Record()->id == windowId)
            return window;
    }
    return nullptr;
}

void DropSignal(CMainFrame& frame, const QString& signal, const QPoint& canvasPoint)
{
    CKOLMResourceListView& list = frame.SignalView().List();
    QListWidgetItem* item = ListItem(list, signal);
    ASSERT_TRUE(item) << "the signal list shows no " << signal.toStdString();
    list.scrollToItem(item);
    const QPoint from = list.visualItemRect(item).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, from);

    std::unique_ptr<QMimeData> payload;
    {
        CDragCatcher catcher(list);
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
        const QPoint away = from + QPoint(QApplication::startDragDistance() + 4, 0);
        QTest::mouseMove(list.viewport(), from + QPoint(1, 0));
        QTest::mouseMove(list.viewport(), away);
        payload = catcher.TakePayload();
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, away);
    }
    ASSERT_TRUE(payload) << "dragging the signal started no drag";

    CKOLMView& canvas = frame.Canvas();
    ASSERT_TRUE(canvas.acceptDrops());
    QDragEnterEvent enter(canvasPoint, Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the canvas refuses the signal list's drag";
    QDragMoveEvent move(canvasPoint, Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &move);
    QDropEvent drop(QPointF(canvasPoint), Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &drop);
    EXPECT_TRUE(drop.isAccepted()) << "the canvas took no drop";
}

void ChooseCanvasCommand(CMainFrame& frame, CModalDriver& driver, const QPoint& canvasPoint, int command)
{
    const auto [target, point] = CanvasTarget(frame.Canvas(), canvasPoint);
    driver.ExpectMenuCommand(command);
    QTest::mouseClick(target, Qt::RightButton, {}, point);
    WaitForAnswers(driver);
}

void DoubleClickCanvas(CMainFrame& frame, const QPoint& canvasPoint)
{
    const auto [target, point] = CanvasTarget(frame.Canvas(), canvasPoint);
    QTest::mouseDClick(target, Qt::LeftButton, {}, point);
    // A window hands its clicks on to the canvas as posted events.
    QCoreApplication::sendPostedEvents();
}
