#include "XGestures.h"

#include "DialogControls.h"
#include "ModalDriver.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

constexpr int kGestureBoundMs = 15000;
constexpr int kDragSteps = 8;
// How long a person holds a button down in a click.
constexpr int kHumanClickMs = 150;

// The pointer's events that the program takes from the X server while the watch lives. Each reaches a window of
// the program before its widgets; the buttons that the program holds down follow every press and release it
// takes, also one that a modal dialog keeps from the window below it or that a drag takes for itself.
class CTakenPointer : public QObject {
public:
    CTakenPointer() { qApp->installEventFilter(this); }
    ~CTakenPointer() override { qApp->removeEventFilter(this); }
    CTakenPointer(const CTakenPointer&) = delete;
    CTakenPointer& operator=(const CTakenPointer&) = delete;

    // The program took that many presses.
    bool Pressed(int presses) const { return presses_ >= presses; }
    // The program took that many presses and has every button up again.
    bool Released(int presses) const { return Pressed(presses) && QGuiApplication::mouseButtons() == Qt::NoButton; }
    // The program took the pointer's arrival at the screen point.
    bool Reached(const QPoint& screenPoint) const { return reached_ == screenPoint; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType() && event->spontaneous()) {
            if (event->type() == QEvent::MouseButtonPress)
                ++presses_;
            else if (event->type() == QEvent::MouseMove)
                reached_ = static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
        }
        return false;
    }

private:
    int presses_ = 0;
    std::optional<QPoint> reached_;
};

QStringList MoveArguments(const QPoint& screenPoint)
{
    return {"mousemove", QString::number(screenPoint.x()), QString::number(screenPoint.y())};
}

QStringList MoveArguments(const QWidget& widget, const QPoint& point)
{
    return MoveArguments(widget.mapToGlobal(point));
}

QString Seconds(int milliseconds)
{
    return QString::number(milliseconds / 1000.0, 'f', 3);
}

// Runs xdotool with the arguments and handles the program's events until xdotool has ended and the program has
// taken the gesture. The condition is checked between the events, so the handler of the last one has run to its
// end, modal loops that it ran included. Fails the test when either does not come within the bound.
void RunGesture(const QStringList& arguments, const std::function<bool(const CTakenPointer&)>& taken)
{
    const CTakenPointer pointer;
    QProcess xdotool;
    xdotool.setProcessChannelMode(QProcess::MergedChannels);
    xdotool.start("xdotool", arguments);
    ASSERT_TRUE(xdotool.waitForStarted()) << "xdotool could not be run (scripts/setup installs it): "
                                          << xdotool.errorString().toStdString();
    const bool ended = WaitUntil([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, kGestureBoundMs);
    if (!ended)
        xdotool.kill();
    const std::string gesture = "xdotool " + arguments.join(' ').toStdString();
    EXPECT_TRUE(ended && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0)
        << gesture << ": " << xdotool.readAll().toStdString();
    EXPECT_TRUE(WaitUntil([&] { return taken(pointer); }, kGestureBoundMs))
        << "the program did not take the end of " << gesture;
}

// A click made from inside the loop of a menu or dialog that a press opened (a context menu opens on the press, a
// double click's dialog on its second press) would begin while that press's button is still held; a person lets it
// go first. Over a menu the pointer moved with a button held drags: that button's release chose the item and the
// click came to a closed menu. False, failing the test, when the release never comes.
bool ButtonsUp()
{
    const bool up = WaitUntil([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }, kGestureBoundMs);
    EXPECT_TRUE(up) << "the program did not take the release of the button held before a click";
    return up;
}

} // namespace

void XMoveTo(const QWidget& widget, const QPoint& point)
{
    const QPoint screen = widget.mapToGlobal(point);
    RunGesture(MoveArguments(screen), [screen](const CTakenPointer& pointer) { return pointer.Reached(screen); });
}

void XClick(const QWidget& widget, const QPoint& point, int button)
{
    if (!ButtonsUp())
        return;
    RunGesture(MoveArguments(widget, point) + QStringList{"sleep", "0.05", "mousedown", QString::number(button),
                                                  "sleep", Seconds(kHumanClickMs), "mouseup", QString::number(button)},
        [](const CTakenPointer& pointer) { return pointer.Released(1); });
}

void XDoubleClick(const QWidget& widget, const QPoint& point)
{
    if (!ButtonsUp())
        return;
    RunGesture(
        MoveArguments(widget, point) + QStringList{"sleep", "0.05", "click", "--repeat", "2", "--delay", "80", "1"},
        [](const CTakenPointer& pointer) { return pointer.Released(2); });
}

void XDrag(const QWidget& from, const QPoint& fromPoint, const QWidget& to, const QPoint& toPoint)
{
    const QPoint start = from.mapToGlobal(fromPoint), end = to.mapToGlobal(toPoint);
    const auto stepPoint = [&](int step) { return start + (end - start) * step / kDragSteps; };
    // An item view starts its drag only at the second motion that it takes after the press: a program lagging
    // behind the X server would take all the steps as one motion and never start it. So the press and the first
    // step are each taken before the drag goes on; the rest may come as one.
    RunGesture(MoveArguments(start) + QStringList{"sleep", "0.05", "mousedown", "1"},
        [](const CTakenPointer& pointer) { return pointer.Pressed(1); });
    const QPoint first = stepPoint(1);
    RunGesture(QStringList{"sleep", "0.03"} + MoveArguments(first),
        [first](const CTakenPointer& pointer) { return pointer.Reached(first); });
    QStringList rest;
    for (int step = 2; step <= kDragSteps; ++step)
        rest << "sleep" << "0.03" << MoveArguments(stepPoint(step));
    RunGesture(rest << "sleep" << "0.05" << "mouseup" << "1",
        [](const CTakenPointer& pointer) { return pointer.Released(0); });
}

void XHoldModifier(Qt::Key key, bool down)
{
    const bool control = key == Qt::Key_Control;
    const Qt::KeyboardModifier modifier = control ? Qt::ControlModifier : Qt::ShiftModifier;
    RunGesture({down ? "keydown" : "keyup", control ? "ctrl" : "shift"}, [modifier, down](const CTakenPointer&) {
        return QGuiApplication::queryKeyboardModifiers().testFlag(modifier) == down;
    });
}

void ExpectMenuClickThroughX(CModalDriver& driver, int command)
{
    driver.ExpectModal("menu command " + QString::number(command) + " clicked", [command](QWidget& modal) {
        auto* menu = qobject_cast<QMenu*>(&modal);
        QAction* action = menu ? FindCommand(*menu, command) : nullptr;
        // This answer runs in the menu's own loop; a click before the menu is on the screen would miss it.
        if (!action || !QTest::qWaitForWindowExposed(menu, kGestureBoundMs))
            return false;
        XClick(*menu, menu->actionGeometry(action).center());
        // A click that missed the item leaves the menu open, which the driver then closes.
        return !menu->isVisible();
    });
}
