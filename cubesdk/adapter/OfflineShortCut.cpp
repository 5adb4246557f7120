/*
 * Reports whether offline debugging is on and, if so, marks the given result as OFFLINE_SUCCESS.
 */
#include "cubesdk/adapter/OfflineShortCut.h"

#include "core/options/ServerOptions.h"

bool TakeOfflineShortCut(DEVICE_CMD_RESULT* result)
{
    if (!OfflineDebugIsOn())
        return false;
    if (result)
        result->status = OFFLINE_SUCCESS;
    return true;
}
