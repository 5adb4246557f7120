/*
 * Keeps the installed broadcaster in an atomic pointer, so logs on any thread can post while a
 * broadcaster is installed or removed.
 */
#include "core/messages/BroadcastPoster.h"

#include <atomic>

namespace {

std::atomic<IBroadcastPoster*> installed{nullptr};

} // namespace

void InstallBroadcastPoster(IBroadcastPoster* poster)
{
    installed = poster;
}

void RemoveBroadcastPoster(IBroadcastPoster* poster)
{
    // The slot is cleared only if it still holds this poster, so removing an old broadcaster never
    // drops a newer one.
    installed.compare_exchange_strong(poster, nullptr);
}

void PostBroadcastMessage(VMSG_PTR& message)
{
    if (IBroadcastPoster* poster = installed.load())
        poster->PostMessage(message);
}
