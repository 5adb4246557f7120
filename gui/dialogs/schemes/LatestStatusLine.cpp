/*
 * Show stores the line under the lock and posts only when no post is pending. Take clears the
 * flag, so the next Show posts again.
 */
#include "gui/dialogs/schemes/LatestStatusLine.h"

#include "gui/shell/seams/GuiSeams.h"

#include <utility>

void CLatestStatusLine::Show(const QString& line)
{
    {
        std::lock_guard guard(lock_);
        latest_ = line;
        if (std::exchange(posted_, true))
            return;
    }
    QMetaObject::invokeMethod(
        &context_, [this] { UserPrompts().ShowStatus(nullptr, Take()); }, Qt::QueuedConnection);
}

QString CLatestStatusLine::Take()
{
    std::lock_guard guard(lock_);
    posted_ = false;
    return latest_;
}
