/*
 * Keeps the offline test in an atomic function pointer, so it can be installed and called from
 * different threads without a lock.
 */
#include "devices/host/ControllerOffline.h"

#include <atomic>

namespace {

bool NeverOffline()
{
    return false;
}

std::atomic<CONTROLLER_OFFLINE_TEST> installed{&NeverOffline};

} // namespace

CONTROLLER_OFFLINE_TEST SetControllerOfflineTest(CONTROLLER_OFFLINE_TEST test)
{
    return installed.exchange(test ? test : &NeverOffline);
}

bool ControllerIsOffline()
{
    return installed.load()();
}
