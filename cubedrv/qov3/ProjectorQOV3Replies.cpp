/*
 * Checks cube replies and turns each cube's reply body into a status or a text. JudgeEachCube runs
 * JudgeQOV3CubeReply on every body with a judge callback. That call clears the shared complete
 * flag when a body is cut short, and a store callback files each result. The map parsers return
 * false when any body was incomplete or no result was stored. ParseOperationReplyList instead
 * judges each item by running ParseOperationReply on it.
 */
#include "cubedrv/qov3/ProjectorQOV3.h"

#include "cubedrv/frames/CubeKeyText.h"
#include "cubedrv/qov3/QOV3Reply.h"

namespace {

using ItemJudge = std::function<RESULT_STATUS(std::span<const uint8_t> item)>;

// The target type of a result about a cube.
constexpr uint32_t CUBE_UNIT_TYPE = 0x1007;

// An empty item lacks even its code and status, so it counts as too short rather than as a success.
RESULT_STATUS FramesResult(std::span<const uint8_t> item)
{
    RESULT_STATUS status;
    uint32_t blockLength = 0;
    uint32_t blockStart = 0;
    // A failed check reports QOV3_REPLY_TOO_SHORT whatever status CheckQOV3Reply filled in. A
    // passed check returns that filled status.
    if (!CheckQOV3Reply(item, true, status, blockLength, blockStart))
        return {MODULE_CUBESDK, QOV3_REPLY_TOO_SHORT};
    return status;
}

// Judges every cube's body and hands each result to store; false when a body was cut short.
template <class KEY, class STORE>
bool JudgeEachCube(const std::map<KEY, CubeBytes>& replies, const ItemJudge& judge, STORE store)
{
    // complete starts true and is passed by reference into every JudgeQOV3CubeReply call, so one
    // short body makes the whole map incomplete.
    bool complete = true;
    for (const auto& [key, body] : replies)
        store(key, JudgeQOV3CubeReply(body, complete, judge));
    return complete;
}

} // namespace

bool CProjectorQOV3::CheckReply(uint32_t requestCode, const CubeBytes& reply, RESULT_STATUS& status)
{
    // Only the low 16 bits of requestCode select the item.
    status = ReadQOV3ReplyItem(reply, static_cast<uint16_t>(requestCode)).status;
    return status.Succeeded();
}

bool CProjectorQOV3::ParseChannelReply(const CubeBytes& reply, uint8_t checkFrames, RESULT_STATUS& status,
    uint32_t& blockLength, uint32_t& blockStart)
{
    return CheckQOV3Reply(reply, checkFrames != 0, status, blockLength, blockStart);
}

bool CProjectorQOV3::ParseStatusReplyMap(const CubeReplyMap& replies, uint32_t requestCode, CubeStatusMap& results)
{
    const ItemJudge itemStatus = [requestCode](std::span<const uint8_t> item) {
        return ReadQOV3ReplyItem(item, static_cast<uint16_t>(requestCode)).status;
    };
    const bool complete = JudgeEachCube(replies, itemStatus,
        [&results](uint16_t address, RESULT_STATUS status) { results[address] = status; });
    // An empty reply map counts as a failure even though nothing was cut short.
    return complete && !results.empty();
}

bool CProjectorQOV3::ParseCommitReply(const CubeKeyedReplyMap& replies, CubeCommitResultMap& results)
{
    const bool complete = JudgeEachCube(replies, FramesResult,
        [&results](const std::pair<uint32_t, uint16_t>& key, RESULT_STATUS status) {
            // Each result keeps the second part of its key beside the status.
            results[key] = {key.second, status};
        });
    return complete && !results.empty();
}

bool CProjectorQOV3::ParseSyncReply(const CubeReplyMap& replies, CubeStatusMap& results)
{
    const bool complete = JudgeEachCube(replies, FramesResult,
        [&results](uint16_t address, RESULT_STATUS status) { results[address] = status; });
    return complete && !results.empty();
}

bool CProjectorQOV3::ParseOperationReplyList(const CubeReplyMap& replies, uint32_t code, uint32_t itemCode,
    std::map<std::string, std::string>& texts, std::list<DEVICE_CMD_RESULT>& results)
{
    // texts is cleared, but results is only appended to, so entries from earlier calls stay.
    texts.clear();
    bool complete = true;
    for (const auto& [address, body] : replies) {
        DEVICE_CMD_RESULT& result = results.emplace_back();
        // The address is split as hundreds and remainder. For example, 1203 is formatted from 12
        // and 3.
        result.note = FormatCubeKey(address / 100, address % 100);
        result.type = CUBE_UNIT_TYPE;
        std::string text;
        // The item is copied into a CubeBytes so that ParseOperationReply can decode it. The text
        // it writes is captured for this cube.
        result.status = JudgeQOV3CubeReply(body, complete, [&](std::span<const uint8_t> item) {
            RESULT_STATUS status;
            CHANNEL_PARAM_LIST values;
            ParseOperationReply(itemCode, CubeBytes(item.begin(), item.end()), code, status, text, values);
            return status;
        });
        // Only cubes whose reply succeeded get a text, keyed by the same note as their result.
        if (result.status.Succeeded())
            texts[result.note] = text;
    }
    return complete;
}
