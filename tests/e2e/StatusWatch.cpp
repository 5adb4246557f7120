#include "StatusWatch.h"

#include "DialogControls.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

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
    // A status line goes up from the widget that tells it to the main window, which shows it.
    if (watched == &frame_ && event->type() == QEvent::StatusTip)
        lines_ << static_cast<QStatusTipEvent*>(event)->tip();
    return false;
}
