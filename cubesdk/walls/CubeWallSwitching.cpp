/*
 * Switches and releases a cube's inputs at a wall position; each method first needs a linked
 * driver there and otherwise reports no such cube. SwitchInner has the driver build a frame, then
 * either queues it as a batch item or sends it at once and checks the reply through
 * ExchangeChecked. SwitchLoop only records keys that carry the loop-only bit; for other keys it
 * sends the driver's frame to serial cubes after a pause. The release methods only remove entries
 * from the driver's maps.
 */
#include "cubesdk/tables/CubeOperationCodes.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/WallCubeFamily.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Clock.h"

namespace {

// An input key with this bit set, such as 0x83 but not 0x03, is only recorded in the loop map and
// never sent.
constexpr uint32_t kLoopKeyOnly = 0x80;
constexpr uint32_t kBeforeLoopFrameMs = 100;
// Item code passed when a switch frame is queued.
constexpr int16_t kNoItemCode = -1;

} // namespace

RESULT_STATUS CCubeWall::SwitchInner(
    CUBE_POSITION position, int32_t windowHandle, int32_t innerKey, int32_t channel, DEVICE_CMD_RESULT& result)
{
    std::lock_guard lock(operationLock_);
    CUBE_WALL_DRIVER* entry = LinkedDriverAt(position);
    if (!entry)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    CProjector& cube = *entry->driver;
    result.oid = cube.name;
    result.type = RT_UNIT;
    // Marrow cubes build no frame here; the result already names the cube.
    if (IsMarrowCube(cube))
        return SdkStatus(0);
    // The panels map the channel with MapQYRChannel; other cubes use the code from
    // MapSerialChannel.
    const uint32_t code =
        Is08LCDCube(cube) || IsQYRLCDCube(cube) ? MapQYRChannel(channel) : MapSerialChannel(channel).code;
    CubeBytes frame;
    uint8_t sent = 0;
    cube.SwitchInner(cube.address, static_cast<uint32_t>(windowHandle), static_cast<uint32_t>(innerKey), code, 0,
        sent, frame);
    // An empty frame succeeds with nothing sent. When QueueBatchItem takes a copy of the frame, it
    // is not sent now.
    if (frame.empty() || QueueBatchItem(BATCH_SWITCH_INNER, *entry, CubeBytes(frame), result, kNoItemCode))
        return SdkStatus(0);
    CubeBytes reply;
    // Otherwise the frame is sent now, waiting for one reply.
    return ExchangeChecked(*entry, frame, reply);
}

RESULT_STATUS CCubeWall::SwitchLoop(CUBE_POSITION position, int32_t inputKey, int32_t innerKey,
    DEVICE_CMD_RESULT& result)
{
    std::lock_guard lock(operationLock_);
    CUBE_WALL_DRIVER* entry = LinkedDriverAt(position);
    if (!entry)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    CProjector& cube = *entry->driver;
    result.action = "SwitchLoop";
    result.oid = cube.name;
    result.type = RT_UNIT;
    const auto key = static_cast<uint32_t>(inputKey);
    if ((key & kLoopKeyOnly) != 0) {
        // A later call with the same key replaces the inner key.
        cube.loopMap[key] = static_cast<uint32_t>(innerKey);
        return SdkStatus(0);
    }
    CubeBytes frame;
    uint8_t sent = 0;
    uint32_t extra = 0;
    cube.SwitchLoop(cube.address, key, static_cast<uint32_t>(innerKey), sent, frame, extra);
    // Only a serial cube is sent its frame.
    if (IsMarrowCube(cube) || frame.empty())
        return SdkStatus(0);
    // Waits 100 ms before each loop frame.
    SleepMs(kBeforeLoopFrameMs);
    // Any send failure collapses into status 1.
    return entry->link->Send(portNumber_, frame, portSettings_).Failed() ? SdkStatus(1) : SdkStatus(0);
}

RESULT_STATUS CCubeWall::ReleaseLoop(CUBE_POSITION position, int32_t inputKey)
{
    std::lock_guard lock(operationLock_);
    CUBE_WALL_DRIVER* entry = LinkedDriverAt(position);
    if (!entry)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    const auto key = static_cast<uint32_t>(inputKey);
    // Keys without the loop-only bit remove nothing and still succeed.
    if ((key & kLoopKeyOnly) != 0)
        entry->driver->loopMap.erase(key);
    return SdkStatus(0);
}

RESULT_STATUS CCubeWall::ReleaseInner(CUBE_POSITION position, int32_t innerKey)
{
    std::lock_guard lock(operationLock_);
    CUBE_WALL_DRIVER* entry = LinkedDriverAt(position);
    if (!entry)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    // Only 08LCD drivers drop the inner key; for other cubes nothing changes.
    if (Is08LCDCube(*entry->driver))
        entry->driver->inputChannelMap.erase(static_cast<uint32_t>(innerKey));
    return SdkStatus(0);
}

// Waits for one reply and, if the send succeeds, lets the driver check the reply starting from
// success.
RESULT_STATUS CCubeWall::ExchangeChecked(const CUBE_WALL_DRIVER& entry, const CubeBytes& frame, CubeBytes& reply)
{
    RESULT_STATUS status =
        entry.link->SendAndReceive(portNumber_, frame, 1, reply, portSettings_, CUBE_REPLY_TIMEOUT_MS);
    if (status.Failed())
        return status;
    status = SdkStatus(0);
    entry.driver->CheckReply(ANY_REPLY_CODE, reply, status);
    return status;
}
