/*
 * Sends the queued batch items of one stage kind and writes each item's result through the item's
 * result pointer. RunBatchStage first runs the serial pass. If any QYR LCD or 08LCD item went out,
 * the Marrow items are marked as having no Marrow link and are not sent. Otherwise the Marrow pass
 * builds one keyed request per link, Tavik then Marrow, and maps the parsed commit outcomes back
 * to items by sequence number. Both passes add the positions of cubes that succeeded to the
 * caller's set.
 */
#include "cubedrv/qov3/QOV3Request.h"
#include "cubesdk/tables/CubeOperationCodes.h"
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/MarrowItems.h"
#include "cubesdk/walls/WallCubeFamily.h"
#include "model/vocabulary/ResourceTypes.h"

#include <algorithm>

namespace {

// Writes a Marrow cube's outcome into the record of its item.
void SetMarrowEntry(DEVICE_CMD_RESULT& record, std::string_view stage, const std::string& cubeId, RESULT_STATUS status)
{
    // The first outcome for a record sets its status and unit type and adds a single sub-result
    // for this stage and cube.
    if (record.subroutine.empty()) {
        record.status = status;
        record.type = RT_UNIT;
        record.subroutine.push_back(MakeCubeResult(stage, cubeId, status));
        return;
    }
    // A later outcome updates only a matching sub-result and never adds one. Any failure marks the
    // whole record failed, and a later success does not undo that.
    const auto item = std::ranges::find_if(record.subroutine,
        [&](const DEVICE_CMD_RESULT& result) { return result.action == stage && result.oid == cubeId; });
    if (item != record.subroutine.end())
        item->status = status;
    if (status.Failed())
        record.status = RESULT_STATUS(MODULE_CUBESDK, CUBESDK_CUBE_FAILED_IN_REPLY);
}

} // namespace

RESULT_STATUS CCubeWall::RunBatchStage(CUBE_BATCH& batch, std::set<CUBE_POSITION>& cubes, CUBE_BATCH_KIND kind)
{
    std::lock_guard operation(operationLock_);
    std::list<CUBE_BATCH_ITEM>& items = batch.lists[kind];
    // An empty stage succeeds without touching the set or any result.
    if (items.empty())
        return RESULT_STATUS(MODULE_CUBESDK, 0);
    const std::string_view stage = CUBE_BATCH_STAGE_NAMES[kind];
    if (RunSerialStagePass(items, cubes, stage)) {
        // The Marrow items of a stage whose serial items went out are not sent.
        for (CUBE_BATCH_ITEM& item : items) {
            if (IsMarrowCube(*item.driver))
                *item.result =
                    MakeCubeResult(stage, item.driver->name, RESULT_STATUS(MODULE_CUBESDK, CUBESDK_NO_MARROW_LINK));
        }
        return RESULT_STATUS(MODULE_CUBESDK, 0);
    }
    return RunMarrowStagePass(items, cubes, stage);
}

bool CCubeWall::RunSerialStagePass(std::list<CUBE_BATCH_ITEM>& items, std::set<CUBE_POSITION>& cubes, std::string_view stage)
{
    bool sent = false;
    for (CUBE_BATCH_ITEM& item : items) {
        CProjector& cube = *item.driver;
        if (IsQYRLCDCube(cube)) {
            CubeBytes reply;
            RESULT_STATUS status = item.link->SendAndReceive(
                portNumber_, item.frame, 1, reply, portSettings_, CUBE_REPLY_TIMEOUT_MS);
            if (status.Succeeded()) {
                status = RESULT_STATUS(MODULE_CUBESDK, 1);
                cube.CheckReply(ANY_REPLY_CODE, reply, status);
            }
            *item.result = MakeCubeResult(stage, cube.name, status);
            // Only QYR LCD cubes that answered and passed the check are added to the set.
            if (status.Succeeded())
                cubes.insert({cube.row, cube.column});
            // Counts as sent even when the exchange failed, which is enough to keep the Marrow
            // items unsent.
            sent = true;
        } else if (Is08LCDCube(cube)) {
            *item.result = MakeCubeResult(stage, cube.name, item.link->Send(portNumber_, item.frame, portSettings_));
            sent = true;
        } else if (!IsMarrowCube(cube)) {
            // Neither pass sends the frames of the other serial families.
            *item.result =
                MakeCubeResult(stage, cube.name, RESULT_STATUS(MODULE_CUBESDK, CUBESDK_NOT_SUPPORTED_BY_CUBE));
        }
    }
    return sent;
}

RESULT_STATUS CCubeWall::RunMarrowStagePass(
    std::list<CUBE_BATCH_ITEM>& items, std::set<CUBE_POSITION>& cubes, std::string_view stage)
{
    // Maps each item's index in the list to its result record. Items 0, 1 and 2 get keys 0, 1 and
    // 2.
    std::map<uint32_t, DEVICE_CMD_RESULT*> records;
    std::vector<uint32_t> sequences;
    for (CUBE_BATCH_ITEM& item : items) {
        sequences.push_back(static_cast<uint32_t>(records.size()));
        records[sequences.back()] = item.result;
    }
    // Items on any other link are never collected.
    for (CComBase* link : {tavikLink_.get(), marrowLink_.get()}) {
        QOV3KeyedItemMap collected;
        const CUBE_BATCH_ITEM* last = nullptr;
        uint32_t sequence = 0;
        for (const CUBE_BATCH_ITEM& item : items) {
            if (item.link == link) {
                // Each item is keyed by its sequence and cube address and wrapped with its item
                // code.
                collected[{sequence, item.driver->address}] =
                    WrapMarrowItem(static_cast<uint16_t>(item.itemCode), item.frame);
                last = &item;
            }
            // Counts every item, not only this link's, so keys match records. Items A(Tavik),
            // B(Marrow), C(Tavik) send 0 and 2 on Tavik and 1 on Marrow.
            ++sequence;
        }
        // A link with no items, or whose last item is not a Marrow cube, sends nothing.
        if (!last || !IsMarrowCube(*last->driver))
            continue;
        CubeBytes request;
        BuildQOV3Request(request, static_cast<uint32_t>(systemId_), QOV3_WAIT_MS, collected);
        CubeKeyedReplyMap replies;
        const RESULT_STATUS status = link->MarrowBatchRequest(static_cast<uint32_t>(systemId_), request, replies, 0);
        if (status.Failed()) {
            // A failed request writes the status into every item's record, including ones already
            // filled, and the second link is not tried.
            SetSequenceResults(records, sequences, status);
            return status;
        }
        CubeCommitResultMap entries;
        // The last collected item's driver parses the whole reply.
        if (!last->driver->ParseCommitReply(replies, entries)) {
            const RESULT_STATUS unread(MODULE_CUBESDK, CUBESDK_REPLY_NOT_READ);
            SetSequenceResults(records, sequences, unread);
            return unread;
        }
        for (const auto& [key, entry] : entries) {
            // Outcomes whose sequence matches no item are ignored.
            const auto record = records.find(key.first);
            if (record == records.end())
                continue;
            SetMarrowEntry(*record->second, stage, CubeIdAtMarrowAddress(entry.address), entry.status);
            if (entry.status.Succeeded())
                cubes.insert(MarrowCubePosition(entry.address));
        }
    }
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}
