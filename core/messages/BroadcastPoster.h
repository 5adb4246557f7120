#pragma once

#include "core/messages/BroadcastMessage.h"

// Where the logs hand the messages they announce to the clients: the process's message broadcaster, which puts
// itself here when it is made and takes itself off when it goes. While none is here a message stays with its
// producer, as one that a stopped broadcaster refuses.
class IBroadcastPoster {
public:
    virtual ~IBroadcastPoster() = default;
    // Takes the message and empties the pointer; a refused message stays with the caller.
    virtual void PostMessage(VMSG_PTR& message) = 0;
};

void InstallBroadcastPoster(IBroadcastPoster* poster);
// Only when it is the one installed.
void RemoveBroadcastPoster(IBroadcastPoster* poster);
void PostBroadcastMessage(VMSG_PTR& message);
