/*
 * Runs named operations against one cube or the whole wall and gathers each cube's status into a
 * result map keyed by cube id or name. RunOperationList passes each item to RunOperation and turns
 * the map into result records, counting outcomes for its summary. RunOperation looks the name up
 * in the operation table; the synchronise-mode name is not in the table and sets the sync cube
 * instead. An empty cube id goes to RunOperationOnWall, which sends only to 08LCD model groups. A
 * named cube must be on a Tavik link; its driver builds a frame, which is sent and, for most
 * models, answered and checked.
 */
#include "cubedrv/frames/CubeModelFamily.h"
#include "cubesdk/tables/CubeOperationCodes.h"
#include "cubesdk/tables/CubeOperationTable.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/WallCubeFamily.h"

RESULT_STATUS CCubeWall::RunOperation(
    const std::string& cubeId, const CUBE_OPERATION_ITEM& operation, CUBE_RESULT_MAP& results)
{
    std::lock_guard lock(operationLock_);
    const auto found = CubeOperationLookup().find(operation.name);
    // A name missing from the table is accepted only when it is the synchronise-mode name.
    if (found == CubeOperationLookup().end()) {
        if (operation.name != SYNCHRONIZE_MODE_OPERATION)
            return SdkStatus(CUBESDK_UNKNOWN_OPERATION);
        const RESULT_STATUS status = SetSyncCube(operation.value);
        // The status is stored under the given id even when that id is empty.
        results[cubeId] = status;
        return status;
    }
    const uint32_t code = found->second;
    // An empty id means the whole wall; per-group statuses go into the map and the call itself
    // always succeeds.
    if (cubeId.empty()) {
        RunOperationOnWall(code, operation.value, results);
        return SdkStatus(0);
    }
    CUBE_WALL_DRIVER* entry = DriverNamed(cubeId);
    // A missing driver, or one without a link, is returned as a failure, so RunOperationList
    // records it against the requested id.
    if (!entry || !entry->link)
        return SdkStatus(CUBESDK_NO_SUCH_CUBE);
    CProjector& cube = *entry->driver;
    if (cube.linkKind != CubeLinkKind::Tavik) {
        // No Marrow link carries cube operations: success would report an operation that never happened.
        results[cubeId] = SdkStatus(CUBESDK_NO_MARROW_LINK);
        return SdkStatus(0);
    }
    CubeBytes frame;
    uint32_t timeoutMs = CUBE_REPLY_TIMEOUT_MS;
    RESULT_STATUS status = cube.RunOperation(code, {cube.address}, operation.value, 0, frame, timeoutMs);
    if (status.Succeeded()) {
        // The panels and the WUD cubes do not answer their operations.
        const uint8_t replyCount = IsCube08LCD(cube.model) || IsCubeWUD(cube.model) ? 0 : 1;
        CubeBytes reply;
        status =
            entry->link->SendAndReceive(portNumber_, frame, replyCount, reply, portSettings_, CUBE_REPLY_TIMEOUT_MS);
        // An empty reply, as with a reply count of 0, skips the check and keeps the send's status;
        // otherwise CheckReply starts from success.
        if (status.Succeeded() && !reply.empty()) {
            status = SdkStatus(0);
            cube.CheckReply(OperationReplyCode(code), reply, status);
        }
    }
    // A cube's failure stays in the map and the call returns success, so the caller records it as
    // that cube's entry.
    results[cubeId] = status;
    return SdkStatus(0);
}

void CCubeWall::RunOperationOnWall(uint32_t code, const std::string& value, CUBE_RESULT_MAP& results)
{
    // Groups of other models get no frame and no result entry, so a wall run can leave the map
    // empty.
    for (const CUBE_LINK_GROUP& group : GroupByModel()) {
        // Only the 08LCD panels take one frame for every panel of their model.
        CProjector& first = *group.cubes.front()->driver;
        if (!Is08LCDCube(first))
            continue;
        CubeBytes frame;
        uint32_t timeoutMs = CUBE_REPLY_TIMEOUT_MS;
        // The first panel builds one frame with no address list and flag 1, and the frame is sent
        // without waiting for a reply.
        RESULT_STATUS status = first.RunOperation(code, {}, value, 1, frame, timeoutMs);
        if (status.Succeeded()) {
            CubeBytes reply;
            status = group.link->SendAndReceive(portNumber_, frame, 0, reply, portSettings_, CUBE_REPLY_TIMEOUT_MS);
        }
        results[first.name] = status;
    }
}

// The observer sees the whole list before any item runs. A failed RunOperation gives one record
// under the requested id; otherwise there is one record per map entry.
RESULT_STATUS CCubeWall::RunOperationList(
    const std::string& cubeId, const std::vector<CUBE_OPERATION_ITEM>& operations, DEVICE_CMD_RESULT_LIST& results)
{
    std::lock_guard lock(operationLock_);
    if (operationListObserver_)
        operationListObserver_(cubeId, operations);
    CCubeOutcomeCount outcomes;
    for (const CUBE_OPERATION_ITEM& operation : operations) {
        CUBE_RESULT_MAP cubes;
        const RESULT_STATUS status = RunOperation(cubeId, operation, cubes);
        if (status.Failed()) {
            results.push_back(MakeCubeResult(operation.name, cubeId, status));
            outcomes.Count(status);
            continue;
        }
        for (const auto& [id, cubeStatus] : cubes) {
            results.push_back(MakeCubeResult(operation.name, id, cubeStatus));
            outcomes.Count(cubeStatus);
        }
    }
    return outcomes.Summary();
}

// Replaces any earlier observer; an empty observer is never called.
void CCubeWall::ObserveOperationLists(OPERATION_LIST_OBSERVER observer)
{
    std::lock_guard lock(operationLock_);
    operationListObserver_ = std::move(observer);
}
