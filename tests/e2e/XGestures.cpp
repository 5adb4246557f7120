#include "XGestures.h"

#include "DialogControls.h"
#include "ModalDriver.h"

#include <QMenu>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kXdotoolBoundMs = 15000;
constexpr int kDragSteps = 8;
// How long a person holds a button down in a click.
constexpr int kHumanClickMs = 150;

QStringList MoveArguments(const QWidget& widget, const QPoint& point)
{
    const QPoint screen = widget.mapToGlobal(point);
    return {"mousemove", QString::number(screen.x()), QString::number(screen.y())};
}

QString Seconds(int milliseconds)
{
    return QString::number(milliseconds / 1000.0, 'f', 3);
}

// Runs xdotool with the arguments and handles the program's events until it ends; fails the test when it fails.
void RunXdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.setProcessChannelMode(QProcess::MergedChannels);
    xdotool.start("xdotool", arguments);
    ASSERT_TRUE(xdotool.waitForStarted()) << "xdotool could not be run (scripts/setup installs it): "
                                          << xdotool.errorString().toStdString();
    const bool ended = WaitUntil([&xdotool] { return xdotool.state() == QProcess::NotRunning; }, kXdotoolBoundMs);
    if (!ended)
        xdotool.kill();
    EXPECT_TRUE(ended && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0)
        << "xdotool " << arguments.join(' ').toStdString() << ": " << xdotool.readAll().toStdString();
}

} // namespace

void XMoveTo(const QWidget& widget, const QPoint& point)
{
    RunXdotool(MoveArguments(widget, point));
}

void XClick(const QWidget& widget, const QPoint& point, int button)
{
    RunXdotool(MoveArguments(widget, point) + QStringList{"sleep", "0.05", "mousedown", QString::number(button),
                                                  "sleep", Seconds(kHumanClickMs), "mouseup", QString::number(button)});
}

void XDoubleClick(const QWidget& widget, const QPoint& point)
{
    RunXdotool(
        MoveArguments(widget, point) + QStringList{"sleep", "0.05", "click", "--repeat", "2", "--delay", "80", "1"});
}

void XDrag(const QWidget& from, const QPoint& fromPoint, const QWidget& to, const QPoint& toPoint)
{
    QStringList arguments = MoveArguments(from, fromPoint) + QStringList{"sleep", "0.05", "mousedown", "1"};
    const QPoint start = from.mapToGlobal(fromPoint), end = to.mapToGlobal(toPoint);
    for (int step = 1; step <= kDragSteps; ++step) {
        const QPoint at = start + (end - start) * step / kDragSteps;
        arguments << "sleep" << "0.03" << "mousemove" << QString::number(at.x()) << QString::number(at.y());
    }
    RunXdotool(arguments << "sleep" << "0.05" << "mouseup" << "1");
}

void ExpectMenuClickThroughX(CModalDriver& driver, int command)
{
    driver.ExpectModal("menu command " + QString::number(command) + " clicked", [command](QWidget& modal) {
        auto* menu = qobject_cast<QMenu*>(&modal);
        QAction* action = menu ? FindCommand(*menu, command) : nullptr;
        if (!action)
            return false;
        // A click that misses the item closes the menu at xdotool's bound, so the scenario goes on to fail.
        QTimer::singleShot(kXdotoolBoundMs, menu, &QMenu::close);
        // The menu runs its own loop: xdotool clicks the item from outside it, once the menu is on the screen.
        const QStringList click = QStringList{"sleep", "0.2"} +
                                  MoveArguments(*menu, menu->actionGeometry(action).center()) +
                                  QStringList{"sleep", "0.05", "click", "1"};
        return QProcess::startDetached("xdotool", click);
    });
}
