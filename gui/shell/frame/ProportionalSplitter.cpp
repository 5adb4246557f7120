/*
 * Stores the first pane's share as a fraction (30 percent gives 0.3), updates it when the user
 * drags the bar, and reapplies it on every resize.
 */
#include "gui/shell/frame/ProportionalSplitter.h"

#include <QResizeEvent>

CProportionalSplitter::CProportionalSplitter(Qt::Orientation orientation, int firstPercent, QWidget* parent)
    : QSplitter(orientation, parent), firstShare_(firstPercent / 100.0)
{
    // Panes cannot be dragged down to nothing.
    setChildrenCollapsible(false);
    connect(this, &QSplitter::splitterMoved, this, [this] {
        const QList<int> panes = sizes();
        // Checked so the share is never divided by zero and is only kept for exactly two panes.
        if (panes.size() == 2 && Room() > 0)
            firstShare_ = static_cast<double>(panes[0]) / Room();
    });
}

int CProportionalSplitter::Room() const
{
    const int length = orientation() == Qt::Horizontal ? width() : height();
    // With two panes the handle takes part of the length, so only the rest is shared.
    return count() == 2 ? length - handleWidth() : length;
}

void CProportionalSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    ApplyShare();
}

void CProportionalSplitter::ApplyShare()
{
    if (count() != 2 || Room() <= 0)
        return;
    // Truncated: a room of 995 and a share of 0.3 give 298 and 697, which together fill the room
    // exactly.
    const int first = static_cast<int>(Room() * firstShare_);
    setSizes({first, Room() - first});
}
