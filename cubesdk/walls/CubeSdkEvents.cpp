/*
 * Stores the host's two event functions behind one mutex and calls the second for each event.
 */
#include "cubesdk/walls/CubeSdkEvents.h"

#include "cubesdk/walls/CubeResults.h"

#include <mutex>

namespace {

struct EVENT_CALLBACKS {
    std::mutex mutex;
    CUBE_SDK_EVENT_FUNC first;
    CUBE_SDK_EVENT_FUNC second;
};

EVENT_CALLBACKS& Callbacks()
{
    static EVENT_CALLBACKS callbacks;
    return callbacks;
}

} // namespace

void SetCubeSdkEventCallbacks(CUBE_SDK_EVENT_FUNC first, CUBE_SDK_EVENT_FUNC second)
{
    std::lock_guard lock(Callbacks().mutex);
    Callbacks().first = std::move(first);
    Callbacks().second = std::move(second);
}

void SendCubeSdkEvent(std::string_view name)
{
    // The function is copied under the lock and called outside it. A callback can therefore set
    // new callbacks or send events without deadlocking on the mutex.
    CUBE_SDK_EVENT_FUNC callback;
    {
        std::lock_guard lock(Callbacks().mutex);
        callback = Callbacks().second;
    }
    if (callback)
        callback(MakeCubeResult(name, "", RESULT_STATUS()), std::string());
}
