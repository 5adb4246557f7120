#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <memory>

// Window messages of the administration window by their number N: a posted event of type QEvent::User + N.
inline constexpr int WM_WND_OPENED = 1;
inline constexpr int WM_WND_MOVED = 2;
inline constexpr int WM_WND_CLOSED = 3;
inline constexpr int WM_WND_REPLACED = 4;
inline constexpr int WM_WND_CLEARED = 5;
inline constexpr int WM_RESOURCE_DROPPED = 100;
inline constexpr int WM_RESOURCE_PICKED = 101;
inline constexpr int WM_RESOURCE_EVENT = 200;
inline constexpr int WM_PLAN_ITEM_RUNNING = 300;

inline QEvent::Type WindowMessageType(int number)
{
    return static_cast<QEvent::Type>(QEvent::User + number);
}

// A window message that owns its payload; the receiver takes the payload or lets it go with the event.
template <class Payload>
class CWindowMessage : public QEvent {
public:
    CWindowMessage(int number, std::unique_ptr<Payload> payload)
        : QEvent(WindowMessageType(number)), payload_(std::move(payload))
    {
    }

    Payload* Get() const { return payload_.get(); }
    std::unique_ptr<Payload> Take() { return std::move(payload_); }

private:
    std::unique_ptr<Payload> payload_;
};

// The event as a message of that number carrying that payload type, else null.
template <class Payload>
CWindowMessage<Payload>* AsWindowMessage(QEvent* event, int number)
{
    return event->type() == WindowMessageType(number) ? dynamic_cast<CWindowMessage<Payload>*>(event) : nullptr;
}

// Posts the payload to the receiver as message number; the receiver's event owns it from then on. Qt's queue
// takes every post, so this tries once; false, with the payload left with the caller, only without a receiver.
template <class Payload>
bool PostMessageRetry(QObject* receiver, int number, std::unique_ptr<Payload>& payload)
{
    if (!receiver)
        return false;
    QCoreApplication::postEvent(receiver, new CWindowMessage<Payload>(number, std::move(payload)));
    return true;
}
