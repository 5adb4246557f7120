/*
 * Sends the synchronise command to the cubes whose addresses are keys of targets, grouped by link.
 * The group on the Marrow link goes through SynchronizeMarrowGroup, which wraps synchronise frames
 * as transparent-serial items and exchanges them in one system request through
 * ExchangeMarrowSystemRequest. A failure there stops the remaining groups. Every other group is
 * sent one frame without waiting for a reply, and only its failures are reported.
 */
#include "cubedrv/frames/ConfiguredDelay.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"
#include "cubedrv/qov3/QOV3Request.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/MarrowItems.h"
#include "cubesdk/walls/WallCubeFamily.h"

#include <algorithm>

namespace {

constexpr std::string_view kSynchronize = "Synchronize";
constexpr uint32_t kSyncStage = 3;
constexpr int32_t kAllWindows = -1;

} // namespace

RESULT_STATUS CCubeWall::Synchronize(std::list<DEVICE_CMD_RESULT>& results, const std::map<uint16_t, CComBase*>& targets)
{
    std::lock_guard operation(operationLock_);
    // Only the keys of targets are used; the link pointers are ignored.
    const auto isTarget = [&](const CProjector& cube) { return targets.contains(cube.address); };
    for (const CUBE_LINK_GROUP& group : GroupByLink(isTarget)) {
        if (group.link == marrowLink_.get()) {
            const RESULT_STATUS status = SynchronizeMarrowGroup(group, results);
            if (status.Failed())
                return status;
            continue;
        }
        // One frame synchronises the serial group: the first QYR LCD cube's.
        const auto first = std::ranges::find_if(
            group.cubes, [](const CUBE_WALL_DRIVER* entry) { return IsQYRLCDCube(*entry->driver); });
        // A serial group with no QYR LCD cube is skipped.
        if (first == group.cubes.end())
            continue;
        CProjector& cube = *(*first)->driver;
        CubeBytes frame;
        CubeBytes reply;
        uint8_t sent = 0;
        cube.BuildSynchronize(cube.address, kSyncStage, kAllWindows, 1, sent, frame);
        const RESULT_STATUS status =
            group.link->SendAndReceive(portNumber_, frame, 0, reply, portSettings_, CUBE_REPLY_TIMEOUT_MS);
        // Waits the configured delay, 10 by default, even after a failed send and before the next
        // group.
        WaitConfiguredDelay("SysDelayAfterOpenWnd", 10);
        if (status.Failed())
            results.push_back(MakeCubeResult(kSynchronize, cube.name, status));
    }
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}

RESULT_STATUS CCubeWall::SynchronizeMarrowGroup(const CUBE_LINK_GROUP& group, std::list<DEVICE_CMD_RESULT>& results)
{
    // With a synchronisation cube its frame synchronises the whole wall; without, each cube gets its own.
    QOV3ItemMap collected;
    std::vector<const CProjector*> reported;
    CProjector* builder = nullptr;
    // With a sync cube, only one frame is built and the loop stops after it. The sync cube's
    // driver builds it, or the group's first cube if no driver sits at the sync position. Without
    // a sync cube, each cube builds its own frame with flag 0.
    for (const CUBE_WALL_DRIVER* entry : group.cubes) {
        builder = entry->driver.get();
        if (HasSyncCube()) {
            if (const CUBE_WALL_DRIVER* master = DriverAt(syncCube_))
                builder = master->driver.get();
        }
        CubeBytes frame;
        uint8_t sent = 0;
        builder->BuildSynchronize(builder->address, kSyncStage, kAllWindows, HasSyncCube() ? 1 : 0, sent, frame);
        const CubeBytes item = WrapMarrowItem(QOV3_ITEM_TRANSPARENT_SERIAL, frame);
        // Items for the same address are appended into one byte string.
        CubeBytes& bytes = collected[builder->address];
        bytes.insert(bytes.end(), item.begin(), item.end());
        reported.push_back(builder);
        if (HasSyncCube())
            break;
    }

    CubeStatusMap entries;
    // The last builder parses the reply for every reported cube.
    const RESULT_STATUS status =
        ExchangeMarrowSystemRequest(*group.link, collected, *builder, kSynchronize, reported, results, entries);
    // Per-cube outcomes are added only when the exchange and parse both succeeded; failures are
    // already reported.
    if (status.Succeeded())
        AppendReplyResults(kSynchronize, reported, entries, results);
    return status;
}

// A failed request or an unread reply is reported for every cube in reported and then returned. On
// success, entries is left for the caller to report.
RESULT_STATUS CCubeWall::ExchangeMarrowSystemRequest(CComBase& link, const QOV3ItemMap& collected, CProjector& reader,
    std::string_view command, const std::vector<const CProjector*>& reported, std::list<DEVICE_CMD_RESULT>& results,
    CubeStatusMap& entries)
{
    CubeBytes request;
    SendQOV3Command(request, static_cast<uint32_t>(systemId_), QOV3_WAIT_MS, collected);
    CubeReplyMap replies;
    const RESULT_STATUS status = link.MarrowSystemRequest(static_cast<uint32_t>(systemId_), request, replies, 0);
    if (status.Failed()) {
        AppendFailureResults(status, command, reported, results);
        return status;
    }
    if (!reader.ParseSyncReply(replies, entries)) {
        const RESULT_STATUS unread(MODULE_CUBESDK, CUBESDK_REPLY_NOT_READ);
        AppendFailureResults(unread, command, reported, results);
        return unread;
    }
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}
