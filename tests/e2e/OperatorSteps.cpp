/*
 * Provides the operator steps for the end-to-end tests, which drive the main frame as a user
 * would. Most steps follow the same order. They first queue answers on the CModalDriver for every
 * menu and dialog the action will open, because the answers run from inside the loops that the
 * action starts. They then trigger the action, wait for the answers, and poll until a view shows
 * the result. Dialogs are identified by id strings and their controls by numeric ids. CHeldKey
 * holds modifier keys, either through the X server or through QTest. CDragCatcher captures a
 * signal's drag payload, which is then replayed on the canvas as synthetic drag events.
 */
#include "OperatorSteps.h"

#include "DialogControls.h"
#include "ModalDriver.h"
#include "XGestures.h"

#include "gui/shell/canvas/KOLMView.h"
#include "gui/shell/canvas/KOLMWnd.h"
#include "gui/shell/frame/MainFrame.h"
#include "gui/shell/seams/ControlIds.h"
#include "gui/shell/views/KOLMResourceListView.h"
#include "gui/shell/views/KOLMResourceTreeView.h"
#include "gui/shell/views/KOLMSignalView.h"
#include "gui/shell/views/ResourceCommands.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QDrag>
#include <QMimeData>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kLogIn = 32994;
constexpr int kSave = 1;
constexpr int kWallSetting = 57600;
constexpr int kManualConfigure = 1009;
constexpr int kChannelConfiguration = 1009;

// Clicks the page's tab.
void ShowTab(QTabWidget& tabs, QWidget& page)
{
    // indexOf returns -1 for a widget that is not a page of these tabs, and the ASSERT then
    // returns from the step.
    const int index = tabs.indexOf(&page);
    ASSERT_GE(index, 0) << "the page is no tab";
    // The tab bar is clicked at the centre of the tab, as a user would click it, and the check
    // confirms that the switch happened.
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
    ASSERT_EQ(tabs.currentIndex(), index);
}

void FillWallSetting(const QDialog& wall, const WALL_SETTING& setting)
{
    TypeInto(wall, 32793, setting.name);
    ChooseItem(wall, 32795, setting.model);
    ChooseItem(wall, 1000, setting.rows);
    ChooseItem(wall, 1001, setting.columns);
    ChooseItem(wall, 1002, setting.port);
    ChooseItem(wall, 1003, setting.settings);
}

// Wall Setting answered as given; returns once the canvas shows the wall of the setting's name (any wall for an
// empty name), which a wall shown before of another name is not.
void RunWallSetting(
    CMainFrame& frame, CModalDriver& driver, const WALL_SETTING& setting, std::function<void(QDialog&)> answer)
{
    // The expectation is queued before the command runs, because the dialog is answered from
    // inside the loop that the command starts.
    driver.ExpectDialog("238", std::move(answer));
    TriggerCommand(frame, kWallSetting);
    WaitForAnswers(driver);
    // The wall shows up on the canvas only after the dialog has closed, hence the polling; an
    // empty setting name accepts any wall.
    EXPECT_TRUE(WaitUntil([&] {
        const std::shared_ptr<WALL_RESOURCE>& wall = frame.Canvas().Wall();
        return wall && (setting.name.isEmpty() || QString::fromStdString(wall->name) == setting.name);
    })) << "the canvas shows no wall " << setting.name.toStdString();
}

// The channel dialog comes up: the edits are made, then "Save and Close".
void ExpectChannelDialog(CModalDriver& driver, const std::function<void(QDialog& channels)>& edits)
{
    // The edits are held by reference, so they must outlive the channel dialog's answer; the
    // callers here keep them alive until WaitForAnswers returns.
    driver.ExpectDialog("226", [&edits](QDialog& channels) {
        edits(channels);
        ClickButton(channels, kSave);
    });
}

// Catches the drag that a widget starts with its own payload and ends it without a drop anywhere, keeping a copy
// of the payload. Without a display server the drag ends at once; under X its loop runs until the catch ends it.
class CDragCatcher : public QObject {
public:
    // A QDrag is created with its source as parent, so a filter on the source sees the drag being
    // added as a child.
    explicit CDragCatcher(QWidget& source) : source_(source) { source_.installEventFilter(this); }
    ~CDragCatcher() override { source_.removeEventFilter(this); }

    // The payload; null when no drag started.
    std::unique_ptr<QMimeData> TakePayload()
    {
        // The copy is taken here as well, in case the drag ended before the timer fired.
        Copy();
        return std::move(payload_);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The child is not built yet when it is added: it is told from the others once it is.
        if (event->type() == QEvent::ChildAdded) {
            // QPointer makes a child that has since been destroyed read as null in Drag.
            children_.emplace_back(static_cast<QChildEvent*>(event)->child());
            // The zero timer fires as soon as an event loop turns: inside the drag's own loop
            // under X, otherwise at the next event processing.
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
        // copied_ makes the copy happen once; later calls return false, so EndRunningDrag never
        // sends a second Escape.
        if (copied_ || !drag || !drag->mimeData())
            return false;
        copied_ = true;
        payload_ = std::make_unique<QMimeData>();
        // Each format's bytes are copied into a QMimeData owned here, so the payload survives the
        // drag.
        for (const QString& format : drag->mimeData()->formats())
            payload_->setData(format, drag->mimeData()->data(format));
        return true;
    }

    void EndRunningDrag()
    {
        // Escape, sent to the source's window, ends the running drag without a drop; it is sent
        // only right after a successful copy.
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
    // childAt returns the deepest child under the point; walking up to a direct child of the
    // canvas yields the window that holds it, for example the window around a label the point
    // falls on.
    QWidget* target = canvas.childAt(canvasPoint);
    while (target && target->parentWidget() != &canvas)
        target = target->parentWidget();
    if (!target)
        return {&canvas, canvasPoint};
    return {target, target->mapFrom(&canvas, canvasPoint)};
}

} // namespace

namespace {

// On the X server the program asks the server for the keyboard, which a key event sent to a widget does not reach.
bool OnXServer()
{
    // "xcb" is the name of Qt's platform plugin for X11.
    return QGuiApplication::platformName() == "xcb";
}

} // namespace

CHeldKey::CHeldKey(QWidget& window, Qt::Key key) : window_(window), key_(key)
{
    // Under X the modifier is held at the server, so that the program's own query of the keyboard
    // sees it.
    if (OnXServer()) {
        XHoldModifier(key_, true);
        return;
    }
    // The keyboard reports a modifier key pressed with its own modifier down.
    const Qt::KeyboardModifiers down = key_ == Qt::Key_Control ? Qt::ControlModifier
                                       : key_ == Qt::Key_Shift ? Qt::ShiftModifier
                                                               : Qt::NoModifier;
    // For example, a press of Control is sent together with ControlModifier; any key other than
    // Control or Shift is sent with no modifier.
    QTest::keyPress(&window_, key_, down);
}

void CHeldKey::Release()
{
    // A second call does nothing.
    if (!std::exchange(held_, false))
        return;
    if (OnXServer())
        XHoldModifier(key_, false);
    else
        QTest::keyRelease(&window_, key_);
}

void LogInAsAdmin(CMainFrame& frame, CModalDriver& driver, const QString& password)
{
    driver.ExpectDialog("247", [&](QDialog& login) {
        TypeInto(login, 32993, password);
        ClickButton(login, kLogIn);
    });
    // The login command is triggered only after the answer is queued.
    TriggerCommand(frame, 32998);
    WaitForAnswers(driver);
}

void AddSignalGroup(CMainFrame& frame, CModalDriver& driver, const QString& name)
{
    ShowTab(frame.LowerTabs(), frame.SignalView());
    CKOLMResourceListView& list = frame.SignalView().List();
    // Two expectations are queued in the order their windows appear: first the context menu, then
    // the dialog that its command opens.
    driver.ExpectMenuCommand(ID_RESOURCE_ADD_GROUP);
    driver.ExpectDialog("222", [&](QDialog& group) {
        TypeInto(group, 32793, name);
        ClickButton(group, kSave);
    });
    OpenContextMenu(list, QPoint(5, 5));
    WaitForAnswers(driver);
    EXPECT_TRUE(WaitUntil([&] { return TreeItem(frame.SignalView().Tree(), name) != nullptr; }))
        << "the signal tree shows no group " << name.toStdString();
}

void AddSignal(CMainFrame& frame, CModalDriver& driver, const QString& group, const QString& name,
    const QString& signalType)
{
    ShowTab(frame.LowerTabs(), frame.SignalView());
    // The group is clicked in the tree before the list's menu is opened.
    ClickTreeItem(frame.SignalView().Tree(), group);

    CKOLMResourceListView& list = frame.SignalView().List();
    driver.ExpectMenuCommand(ID_RESOURCE_ADD);
    driver.ExpectDialog("223", [&](QDialog& signal) {
        TypeInto(signal, 32793, name);
        ChooseItem(signal, 32794, signalType);
        ClickButton(signal, kSave);
    });
    OpenContextMenu(list, QPoint(5, 5));
    WaitForAnswers(driver);
    EXPECT_TRUE(WaitUntil([&] { return ListItem(list, name) != nullptr; }))
        << "the signal list shows no " << name.toStdString();
}

void ConfigureWall(CMainFrame& frame, CModalDriver& driver, const WALL_SETTING& setting)
{
    RunWallSetting(frame, driver, setting, [&](QDialog& wall) {
        FillWallSetting(wall, setting);
        ClickButton(wall, kSave);
    });
}

void ConfigureWallByHand(CMainFrame& frame, CModalDriver& driver, const WALL_SETTING& setting,
    const std::function<void(QDialog& channels)>& edits)
{
    // Wall Setting is opened with Control held, the key that the program's hint names for Manual
    // Configure; the answer releases it once the dialog is up.
    CHeldKey control(frame, Qt::Key_Control);
    RunWallSetting(frame, driver, setting, [&](QDialog& wall) {
        control.Release();
        FillWallSetting(wall, setting);
        // The channel dialog's answer is queued from inside the wall's answer, before the button
        // that opens it is clicked; that dialog then comes up nested and is answered from its own
        // loop.
        ExpectChannelDialog(driver, edits);
        ClickButton(wall, kManualConfigure);
    });
}

void AddMatrix(CMainFrame& frame, CModalDriver& driver, const MATRIX_SETTING& setting,
    const std::function<void(QDialog& channels)>& edits)
{
    CKOLMResourceListView& list = frame.MatrixList();
    ShowTab(frame.LowerTabs(), list);
    CHeldKey control(frame, Qt::Key_Control);
    driver.ExpectMenuCommand(ID_RESOURCE_ADD);
    driver.ExpectDialog("225", [&](QDialog& matrix) {
        control.Release();
        TypeInto(matrix, 32793, setting.name);
        ChooseItem(matrix, 32794, setting.signalFormat);
        ChooseItem(matrix, 32795, setting.model);
        ChooseItem(matrix, 1002, setting.port);
        ChooseItem(matrix, 1003, setting.settings);
        ExpectChannelDialog(driver, edits);
        // The channel dialog is answered during this click, and only then is the matrix saved.
        ClickButton(matrix, kChannelConfiguration);
        ClickButton(matrix, kSave);
    });
    OpenContextMenu(list, QPoint(5, 5));
    WaitForAnswers(driver);
    EXPECT_TRUE(WaitUntil([&] { return ListItem(list, setting.name) != nullptr; }))
        << "the matrix list shows no " << setting.name.toStdString();
}

void DeleteMatrix(CMainFrame& frame, CModalDriver& driver, const QString& name)
{
    CKOLMResourceListView& list = frame.MatrixList();
    ShowTab(frame.LowerTabs(), list);
    // The item is clicked first, and the menu is then opened at the same point, so the delete
    // command applies to this matrix.
    QListWidgetItem* item = ListItem(list, name);
    ASSERT_TRUE(item) << "the matrix list shows no " << name.toStdString();
    const QPoint point = list.visualItemRect(item).center();
    ClickInView(list, point);
    CHeldKey control(frame, Qt::Key_Control);
    driver.ExpectMenuCommand(ID_RESOURCE_DELETE);
    OpenContextMenu(list, point);
    WaitForAnswers(driver);
    EXPECT_TRUE(WaitUntil([&] { return ListItem(list, name) == nullptr; }))
        << "the matrix list still shows " << name.toStdString();
}

void AddScene(CMainFrame& frame, CModalDriver& driver, const QString& name, int number)
{
    CKOLMResourceTreeView& tree = frame.SceneTree();
    ShowTab(frame.UpperTabs(), tree);
    driver.ExpectMenuCommand(ID_RESOURCE_ADD);
    driver.ExpectDialog("224", [&](QDialog& scene) {
        TypeInto(scene, 32793, name);
        ChooseItem(scene, 1086, QString::number(number));
        ClickButton(scene, kSave);
    });
    OpenContextMenu(tree, QPoint(5, 5));
    WaitForAnswers(driver);
    // The tree shows a scene as its name and number joined by a dash, for example "Lobby" and 3
    // become "Lobby-3".
    const QString shown = name + "-" + QString::number(number);
    EXPECT_TRUE(WaitUntil([&] { return TreeItem(tree, shown) != nullptr; }))
        << "the scene tree shows no " << shown.toStdString();
}

void ActivateScene(CMainFrame& frame, const QString& scene)
{
    ShowTab(frame.UpperTabs(), frame.SceneTree());
    DoubleClickTreeItem(frame.SceneTree(), scene);
}

void AddScheme(CMainFrame& frame, CModalDriver& driver, const QString& name, const QStringList& scenes,
    const QString& delay, const QString& unit, const std::function<void(QDialog& scheme)>& edits)
{
    CKOLMResourceTreeView& tree = frame.SchemeTree();
    ShowTab(frame.UpperTabs(), tree);
    driver.ExpectMenuCommand(ID_RESOURCE_ADD);
    driver.ExpectDialog("240", [&](QDialog& scheme) {
        TypeInto(scheme, 32793, name);
        TypeInto(scheme, 32782, delay);
        ChooseItem(scheme, 32794, unit);
        // The picker is queued inside the scheme's answer, before button 1000, which opens it, is
        // clicked.
        driver.ExpectDialog("226", [&](QDialog& picker) {
            auto* list = picker.findChild<CKOLMResourceListView*>();
            ASSERT_TRUE(list) << "the picker shows no list";
            for (const QString& scene : scenes) {
                QListWidgetItem* item = ListItem(*list, scene);
                ASSERT_TRUE(item) << "the picker shows no scene " << scene.toStdString();
                item->setSelected(true);
            }
            ClickButton(picker, kSave);
        });
        ClickButton(scheme, 1000);
        // The edits are optional; an empty function skips them.
        if (edits)
            edits(scheme);
        ClickButton(scheme, kSave);
    });
    OpenContextMenu(tree, QPoint(5, 5));
    WaitForAnswers(driver);
    EXPECT_TRUE(WaitUntil([&] { return TreeItem(tree, name) != nullptr; }))
        << "the scheme tree shows no " << name.toStdString();
}

void AddSchemeWithZeroDelays(CMainFrame& frame, CModalDriver& driver, const QString& name, const QStringList& scenes)
{
    // The scheme is created with a delay of 1 "Sec.", and then every Delay row is set to 0.
    AddScheme(frame, driver, name, scenes, "1", "Sec.", [&driver](QDialog& scheme) {
        auto* rows = FindControl<QTreeWidget>(scheme, 32800);
        ASSERT_TRUE(rows);
        for (int at = 0; at < rows->topLevelItemCount(); ++at) {
            QTreeWidgetItem* row = rows->topLevelItem(at);
            // Only rows whose second column reads "Delay" are edited.
            if (row->text(1) != "Delay")
                continue;
            // One answer is queued for each Delay row, before the double-click that opens that
            // row's dialog.
            driver.ExpectDialog("241", [](QDialog& delay) {
                TypeInto(delay, 32782, "0");
                ClickButton(delay, kSave);
            });
            DoubleClickInView(*rows, rows->visualItemRect(row).center());
            // The row shows the value and unit with a trailing space, as in "0Sec. ".
            EXPECT_EQ(row->text(2), "0Sec. ");
        }
    });
}

QPoint CubeCentre(const CKOLMView& canvas, int row, int column)
{
    return CubeCells(canvas, row, column).center();
}

QRect CubeCells(const CKOLMView& canvas, int row, int column, int rows, int columns)
{
    const CCanvasGrid& grid = canvas.Grid();
    // For example, with the grid's left edge at 10, a cell width of 100, column 2 and 3 columns,
    // the rectangle starts at x 210 and is 300 wide.
    return QRect(grid.Rect().left() + column * grid.CellWidth(), grid.Rect().top() + row * grid.CellHeight(),
        columns * grid.CellWidth(), rows * grid.CellHeight());
}

CKOLMWnd* CanvasWindow(const CKOLMView& canvas, int windowId)
{
    for (CKOLMWnd* window : canvas.Windows()) {
        // Windows without a record are skipped.
        if (window->Record() && window->Record()->id == windowId)
            return window;
    }
    return nullptr;
}

void DropSignal(CMainFrame& frame, const QString& signal, const QPoint& canvasPoint)
{
    ShowTab(frame.LowerTabs(), frame.SignalView());
    CKOLMResourceListView& list = frame.SignalView().List();
    QListWidgetItem* item = ListItem(list, signal);
    ASSERT_TRUE(item) << "the signal list shows no " << signal.toStdString();
    // The item is scrolled into view so that its rectangle lies inside the viewport, where the
    // clicks land.
    list.scrollToItem(item);
    const QPoint from = list.visualItemRect(item).center();
    // The first click selects the item, so the drag carries this signal.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, from);

    std::unique_ptr<QMimeData> payload;
    {
        CDragCatcher catcher(list);
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
        // The second move goes past the drag distance by 4 pixels; with a drag distance of 10 it
        // lands 14 pixels to the right.
        const QPoint away = from + QPoint(QApplication::startDragDistance() + 4, 0);
        QTest::mouseMove(list.viewport(), from + QPoint(1, 0));
        QTest::mouseMove(list.viewport(), away);
        // The payload is taken before the release; the catcher's scope ends afterwards, removing
        // its filter before the drop.
        payload = catcher.TakePayload();
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, away);
    }
    ASSERT_TRUE(payload) << "dragging the signal started no drag";

    CKOLMView& canvas = frame.Canvas();
    ASSERT_TRUE(canvas.acceptDrops());
    // Enter, move and drop are sent directly to the canvas at the same point with the captured
    // payload, standing in for a real drag loop; the drop is sent only after the enter has been
    // accepted.
    QDragEnterEvent enter(canvasPoint, Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the canvas refuses the signal list's drag";
    QDragMoveEvent move(canvasPoint, Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &move);
    QDropEvent drop(QPointF(canvasPoint), Qt::CopyAction, payload.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &drop);
    EXPECT_TRUE(drop.isAccepted()) << "the canvas took no drop";
    // The canvas carries a drop out as a message it posts to itself.
    QCoreApplication::sendPostedEvents(&canvas);
}

void ChooseCanvasCommand(CMainFrame& frame, CModalDriver& driver, const QPoint& canvasPoint, int command)
{
    const auto [target, point] = CanvasTarget(frame.Canvas(), canvasPoint);
    driver.ExpectMenuCommand(command);
    // The right click opens the context menu of the window or canvas under the point, and the
    // queued expectation picks the command from it.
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
