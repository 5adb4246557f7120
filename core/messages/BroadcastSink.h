#pragma once

#include "core/messages/BroadcastMessage.h"

// Where the broadcaster hands each message, on the broadcaster's thread: the administration window installs
// one. A sink that takes the message over empties the pointer; a message left in it is deleted by the
// broadcaster at the end of its pass.
class IBroadcastSink {
public:
    virtual ~IBroadcastSink() = default;
    virtual void OnBroadcastMessage(VMSG_PTR& message) noexcept = 0;
};
