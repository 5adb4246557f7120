#include "StatusWatch.h"

#include "DialogControls.h"

#include "gui/shell/seams/StatusLineEvent.h"

#include <QMainWindow>
#include <QStatusBar>

CStatusWatch::CStatusWatch(QMainWindow& frame) : frame_(frame)
{
    frame_.installEventFilter(this);
}

CStatusWatch::~CStatusWatch()
{
    frame_.removeEventFilter(this);
}

bool CStatusWatch::WaitFor(const QString& line) const
{
    return WaitUntil([&] { return lines_.contains(line) && frame_.statusBar()->currentMessage() == line; });
}

bool CStatusWatch::eventFilter(QObject* watched, QEvent* event)
{
    // An operation's line goes to the main window, which shows it; the hints of menus and buttons are no lines.
    if (watched == &frame_ && event->type() == CStatusLineEvent::Kind())
        lines_ << static_cast<CStatusLineEvent*>(event)->Line();
    return false;
}
