/*
 * Loads a channel's parameter set into one cube, with the path chosen by its family. Marrow cubes
 * have their version values read and then get one wrapped item exchange. QYR LCD cubes (channel
 * mapped by MapQYRChannel) and other cubes (MapSerialChannel) get fixed-size frames sent one at a
 * time. Both paths first offer each frame to the calling thread's open batch and send only what it
 * does not take. SetChannelParam writes settings through the same drivers but sends them at once.
 */
#include "cubedrv/frames/CubeFrame.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeFrames.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/WallCubeFamily.h"
#include "model/vocabulary/ResourceTypes.h"

namespace {

constexpr std::string_view kLoadChannelParam = "LoadChannelParam";

} // namespace

RESULT_STATUS CCubeWall::LoadChannelParam(
    CUBE_POSITION position, int32_t channel, const CHANNEL_PARAM_LIST& params, DEVICE_CMD_RESULT& result)
{
    std::lock_guard lock(operationLock_);
    CUBE_WALL_DRIVER* entry = LinkedDriverAt(position);
    if (!entry)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    // oid and type are set before the family is checked, so the caller's record names the cube
    // even when the load fails.
    result.oid = entry->driver->name;
    result.type = RT_UNIT;
    if (IsMarrowCube(*entry->driver))
        return LoadMarrowChannel(*entry, channel, params, result);
    return LoadSerialChannel(*entry, channel, params, result, true);
}

RESULT_STATUS CCubeWall::LoadSerialChannel(CUBE_WALL_DRIVER& entry, int32_t channel, const CHANNEL_PARAM_LIST& params,
    DEVICE_CMD_RESULT& result, bool mayQueue)
{
    CProjector& cube = *entry.driver;
    const CUBE_CHANNEL_CODE code = IsQYRLCDCube(cube) ? CUBE_CHANNEL_CODE{MapQYRChannel(channel), 0}
                                                      : MapSerialChannel(channel);
    CubeBytes frames;
    uint8_t count = 0;
    uint32_t itemCode = 0;
    if (!cube.LoadChannelParam(cube.address, code.code, code.subInput, params, count, frames, itemCode))
        return SdkStatus(CUBESDK_NO_CHANNEL_FRAME);
    // If the bytes are not a whole number of CUBE_FRAME_SIZE frames, the whole load is rejected
    // before any frame is sent.
    if (frames.size() % CUBE_FRAME_SIZE != 0)
        return SdkStatus(CUBESDK_PARTIAL_FRAMES);
    // Each frame is either queued or sent expecting one reply, with its outcome added to
    // result.subroutine. A failed send does not stop the later frames, and the method still
    // returns success.
    for (const CubeBytes& frame : SplitCubeFrames(frames, count)) {
        if (mayQueue &&
            QueueBatchItem(BATCH_LOAD_CHANNEL_PARAM, entry, CubeBytes(frame), result, static_cast<int16_t>(itemCode)))
            continue;
        CubeBytes reply;
        const RESULT_STATUS sent =
            entry.link->SendAndReceive(portNumber_, frame, 1, reply, portSettings_, CUBE_REPLY_TIMEOUT_MS);
        result.subroutine.push_back(MakeCubeResult(kLoadChannelParam, cube.name, sent));
    }
    return SdkStatus(0);
}

RESULT_STATUS CCubeWall::LoadMarrowChannel(
    CUBE_WALL_DRIVER& entry, int32_t channel, const CHANNEL_PARAM_LIST& params, DEVICE_CMD_RESULT& result)
{
    CProjector& cube = *entry.driver;
    // The version values are read before any frame is built; if that read fails, the load ends
    // there with its status.
    const RESULT_STATUS read = ReadVersionValues(cube);
    if (read.Failed())
        return read;
    const CUBE_CHANNEL_CODE input = MapMarrowChannel(channel);
    CubeBytes bytes;
    uint8_t count = 0;
    uint32_t itemCode = 0;
    if (!cube.LoadChannelParam(cube.address, input.code, input.subInput, params, count, bytes, itemCode))
        return SdkStatus(CUBESDK_NO_MARROW_LOAD_FRAMES);
    // An empty byte string counts as done, and so does an item the open batch accepts; either way
    // nothing is sent.
    if (bytes.empty() ||
        QueueBatchItem(BATCH_LOAD_CHANNEL_PARAM, entry, CubeBytes(bytes), result, static_cast<int16_t>(itemCode)))
        return SdkStatus(0);
    CubeBytes block;
    // The reply payload lands in block and is then dropped; only the exchange's status reaches the
    // caller.
    return ExchangeMarrowItem(entry, static_cast<uint16_t>(itemCode), bytes, 1, block);
}

RESULT_STATUS CCubeWall::SetChannelParam(
    CUBE_POSITION position, int32_t channel, const CHANNEL_PARAM_LIST& params, std::string& detail)
{
    std::lock_guard lock(operationLock_);
    CUBE_WALL_DRIVER* entry = LinkedDriverAt(position);
    if (!entry)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    CProjector& cube = *entry->driver;
    detail = cube.name;
    CubeBytes frame;
    uint8_t sent = 0;
    uint32_t itemCode = 0;
    // A QYR setting is one frame with a checked exchange and a Marrow setting is one item. All
    // other families fall through to a load that sends at once.
    if (IsQYRLCDCube(cube)) {
        if (!cube.SetChannelParam(cube.address, MapQYRChannel(channel), 0, params, sent, frame, itemCode))
            return SdkStatus(CUBESDK_NO_SETTING_FRAME);
        CubeBytes reply;
        return ExchangeChecked(*entry, frame, reply);
    }
    if (IsMarrowCube(cube)) {
        const CUBE_CHANNEL_CODE input = MapMarrowChannel(channel);
        if (!cube.SetChannelParam(cube.address, input.code, input.subInput, params, sent, frame, itemCode))
            return SdkStatus(CUBESDK_NO_SETTING_FRAME);
        CubeBytes block;
        return ExchangeMarrowItem(*entry, static_cast<uint16_t>(itemCode), frame, 1, block);
    }
    // A setting is answered at once: the load's frames are not left in a batch whose record this call drops.
    DEVICE_CMD_RESULT load;
    // With mayQueue false, every frame goes out now. The caller sees only a build or frame-size
    // failure, or success, since the per-frame outcomes stay in load.
    return LoadSerialChannel(*entry, channel, params, load, false);
}
