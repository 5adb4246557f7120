/*
 * Builds and fills DEVICE_CMD_RESULT entries for device steps, and answers for calls that are
 * skipped in offline-debug mode or while no driver is loaded.
 */
#include "wall/walls/DeviceResults.h"

#include "core/options/ServerOptions.h"
#include "model/vocabulary/Vocabulary.h"
#include "wall/walls/WallNeighbours.h"

#include <algorithm>

bool IsOfflineDebug()
{
    // A missing option counts as off.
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

DEVICE_CMD_RESULT& AppendDeviceResult(std::list<DEVICE_CMD_RESULT>& results, const std::string& command,
                                      const std::string& target, int targetType)
{
    // std::list keeps references valid as entries are appended, so a caller can hand the returned
    // result to a device call and keep appending other results.
    DEVICE_CMD_RESULT& result = results.emplace_back();
    result.action = command;
    result.note = target;
    result.type = targetType;
    return result;
}

void AppendControllerFailures(std::list<DEVICE_CMD_RESULT>& results, const std::string& command,
                              const DEVICE_FAILURES& failures)
{
    for (const DEVICE_FAILURE& failure : failures) {
        DEVICE_CMD_RESULT& result = AppendDeviceResult(results, command, failure.name, failure.type);
        result.status = kDeviceStepFailed;
        // The failure's reason goes into the oid field, which serves as the result's detail.
        result.oid = failure.reason;
    }
}

void AppendControllersDone(std::list<DEVICE_CMD_RESULT>& results, const std::string& command,
                           const SPATH_SWITCH_MAP& devices, const DEVICE_FAILURES& failures,
                           IWallResourceMgr& resources)
{
    for (const auto& [oid, switches] : devices) {
        // A device counts as done only when no failure carries its oid; the rest are looked up by
        // the resource type their oid encodes to find a display name.
        if (std::ranges::any_of(failures, [&](const DEVICE_FAILURE& failure) { return failure.oid == oid; }))
            continue;
        const int type = static_cast<int>(GetResourceTypeOfOid(oid));
        const ZOLT_RESOURCE_PTR device = resources.GetResource(type, oid);
        DEVICE_CMD_RESULT& result = AppendDeviceResult(results, command, device ? device->name : oid, type);
        result.status = RESULT_STATUS(MODULE_SERVER, 0);
    }
}
