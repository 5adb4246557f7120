/*
 * Fills a command result without calling any device. SucceedWithoutCall stores code 0, and
 * AnswerWithoutDriver stores 0x1001 unless the offline-debug option is set, in which case it
 * succeeds.
 */
#include "wall/DeviceResults.h"

#include "core/ServerOptions.h"

bool IsOfflineDebug()
{
    const std::shared_ptr<CBoolOption>& option = OfflineDebugOption();
    return option && option->GetFlag();
}

RESULT_STATUS SucceedWithoutCall(DEVICE_CMD_RESULT& result)
{
    result.status = RESULT_STATUS(MODULE_SERVER, 0);
    return result.status;
}

RESULT_STATUS AnswerWithoutDriver(DEVICE_CMD_RESULT& result)
{
    if (IsOfflineDebug())
        return SucceedWithoutCall(result);
    result.status = RESULT_STATUS(MODULE_SERVER, 0x1001);
    return result.status;
}
