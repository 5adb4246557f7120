/*
 * Registers one custom event type on first use and tags every status-line event with it.
 */
#include "gui/shell/seams/StatusLineEvent.h"

#include <utility>

CStatusLineEvent::CStatusLineEvent(QString line) : QEvent(Kind()), line_(std::move(line)) {}

QEvent::Type CStatusLineEvent::Kind()
{
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
}
