/*
 * Sends a window image command to the Marrow cubes at the listed positions. The command name is
 * looked up in CubeOperationTable, and for each link group every Marrow cube's driver builds a
 * frame. A frame goes into the thread's open batch if there is one; otherwise it is wrapped as an
 * item and collected by address. Each group's collected items go out in one system request, with a
 * status recorded for each cube. The cubes that accept are synchronised at the end.
 */
#include "cubesdk/tables/CubeOperationTable.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/MarrowItems.h"
#include "cubesdk/walls/WallCubeFamily.h"

RESULT_STATUS CCubeWall::WinImageCommand(
    DEVICE_CMD_RESULT& result, int32_t windowHandle, const std::vector<int32_t>& cubes, const std::string& command)
{
    std::lock_guard operation(operationLock_);
    // Locking a window's image needs nothing of the cubes.
    if (command == "WinLock" || command == "WinUnock")
        return RESULT_STATUS(MODULE_CUBESDK, 0);
    const auto code = CubeOperationTable().find(command);
    if (code == CubeOperationTable().end())
        return RESULT_STATUS(MODULE_CUBESDK, CUBESDK_UNKNOWN_OPERATION);

    std::map<uint16_t, CComBase*> accepted;
    for (const CUBE_LINK_GROUP& group : GroupAt(cubes)) {
        QOV3ItemMap collected;
        std::vector<const CProjector*> collectedCubes;
        for (const CUBE_WALL_DRIVER* entry : group.cubes) {
            CProjector& cube = *entry->driver;
            if (!IsMarrowCube(cube))
                continue;
            CubeBytes frame;
            uint8_t sent = 0;
            uint32_t itemCode = 0;
            cube.WinImageCommand(cube.address, static_cast<uint32_t>(windowHandle), code->second, sent, frame, itemCode);
            // The item is wrapped before frame is moved into the batch call below, because the
            // move leaves frame empty.
            const CubeBytes item = WrapMarrowItem(static_cast<uint16_t>(itemCode), frame);
            if (QueueBatchItem(BATCH_WIN_IMAGE_STOP, *entry, std::move(frame), result, static_cast<int16_t>(itemCode)))
                continue;
            // Items for the same address are appended one after another, so one address can carry
            // several items.
            CubeBytes& bytes = collected[cube.address];
            bytes.insert(bytes.end(), item.begin(), item.end());
            collectedCubes.push_back(&cube);
        }
        if (collected.empty())
            continue;
        CubeStatusMap entries;
        const RESULT_STATUS status = ExchangeMarrowSystemRequest(
            *group.link, collected, *group.cubes.back()->driver, command, collectedCubes, result.subroutine, entries);
        // A failed request ends the call at once, so groups already handled are not synchronised.
        if (status.Failed())
            return status;
        for (const auto& [address, entry] : entries) {
            result.subroutine.push_back(MakeCubeResult(command, CubeIdAtMarrowAddress(address), entry));
            if (entry.Succeeded())
                accepted[address] = group.link;
        }
    }
    // Only addresses that reported success are synchronised; with none, the call succeeds without
    // synchronising.
    if (accepted.empty())
        return RESULT_STATUS(MODULE_CUBESDK, 0);
    return Synchronize(result.subroutine, accepted);
}
