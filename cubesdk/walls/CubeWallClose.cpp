/*
 * Closes windows on the 08 LCD cubes of the wall. For each such cube the driver builds a close
 * frame, which SendCloseFrame sends over the group's link without waiting for a reply, recording
 * one result per cube. CloseLspWnd closes one window on the listed positions. CloseAllLspWnd
 * closes all windows on every cube GroupByLink returns, and it also clears each of those cubes'
 * loop and input-channel maps.
 */
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/WallCubeFamily.h"

#include <algorithm>

namespace {

constexpr std::string_view kCloseLspWnd = "CloseLspWnd";

} // namespace

void CCubeWall::SendCloseFrame(
    CComBase& link, const CProjector& cube, const CubeBytes& frame, DEVICE_CMD_RESULT& result)
{
    // Send expects no reply, so the recorded outcome covers only the send itself.
    result.subroutine.push_back(MakeCubeResult(kCloseLspWnd, cube.name, link.Send(portNumber_, frame, portSettings_)));
}

RESULT_STATUS CCubeWall::CloseLspWnd(int32_t windowHandle, const std::vector<int32_t>& cubes, DEVICE_CMD_RESULT& result)
{
    std::lock_guard operation(operationLock_);
    for (const CUBE_LINK_GROUP& group : GroupAt(cubes)) {
        for (const CUBE_WALL_DRIVER* entry : group.cubes) {
            CProjector& cube = *entry->driver;
            if (!Is08LCDCube(cube))
                continue;
            CubeBytes frame;
            uint8_t sent = 0;
            uint32_t extra = 0;
            cube.CloseWindow(cube.address, static_cast<uint32_t>(windowHandle), sent, frame, extra);
            SendCloseFrame(*group.link, cube, frame, result);
        }
    }
    // Per-cube failures show only in result.subroutine; this call always reports success.
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

RESULT_STATUS CCubeWall::CloseAllLspWnd(DEVICE_CMD_RESULT& result)
{
    std::lock_guard operation(operationLock_);
    for (const CUBE_LINK_GROUP& group : GroupByLink([](const CProjector&) { return true; })) {
        for (const CUBE_WALL_DRIVER* entry : group.cubes) {
            CProjector& cube = *entry->driver;
            // Both maps are cleared before the family check, so cubes that are not 08 LCD lose
            // them too.
            cube.loopMap.clear();
            cube.inputChannelMap.clear();
            if (!Is08LCDCube(cube))
                continue;
            CubeBytes frame;
            uint8_t sent = 0;
            uint32_t extra = 0;
            cube.CloseAllWindows(cube.address, sent, frame, extra);
            SendCloseFrame(*group.link, cube, frame, result);
        }
    }
    // Any failed item in result.subroutine gives CUBESDK_PARTLY_FAILED, including items the caller
    // had put there before this call.
    const bool anyFailed =
        std::ranges::any_of(result.subroutine, [](const DEVICE_CMD_RESULT& item) { return item.status.Failed(); });
    return RESULT_STATUS(MODULE_CUBESDK, anyFailed ? CUBESDK_PARTLY_FAILED : 0);
}
