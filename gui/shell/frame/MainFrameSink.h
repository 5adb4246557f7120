#pragma once

#include "core/messages/BroadcastSink.h"

#include <QObject>

#include <mutex>

// The main frame's broadcast sink. On the broadcaster's thread it posts resource messages to the frame and the
// walls' window messages, when they are of their code's class, to the wall canvas; a posted message belongs to
// the window's event from then on. Everything else stays in the slot for the broadcaster to delete. It touches
// nothing but the two windows and the message, and after Detach it posts nothing.
class CMainFrameSink : public IBroadcastSink {
public:
    CMainFrameSink(QObject* frame, QObject* canvas);

    void OnBroadcastMessage(VMSG_PTR& message) noexcept override;
    // The windows are going: a pass that still runs leaves its messages to the broadcaster.
    void Detach();

private:
    std::mutex lock_;
    QObject* frame_;
    QObject* canvas_;
};
