/*
 * Parses the little-endian reply items of the newer engines and the big-endian per-cube bodies
 * that wrap them. SplitItem is the one bounds-checked splitter: ReadQOV3ReplyItem adds the code
 * match, ReadQOV3ReplyBytes adds the exact-width check, and the text and value readers size an
 * output buffer and decode it. CheckQOV3Reply goes further into the value block and its frames.
 * ReadQOV3CubeReply strips one cube's service status and length, and JudgeQOV3CubeReply passes the
 * item it finds to a judge supplied by the caller. Every span returned points into the caller's
 * reply, which must outlive it.
 */
#include "cubedrv/qov3/QOV3Reply.h"

#include "cubedrv/frames/ByteOrder.h"
#include "cubedrv/qov3/QOV3ItemCodes.h"
#include "platform/Text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The item status is counted inside the length, so values always start at offset 6 + 2 = 8.
constexpr size_t ITEM_HEAD_SIZE = 6;
constexpr size_t ITEM_STATUS_SIZE = 2;
// The one non-zero item status that CheckQOV3Reply still accepts and searches for a block.
constexpr uint16_t ITEM_STATUS_WITH_VALUES = 0x12;
// A transparent-serial block holds whole 16-byte frames up to 1024 bytes, so 1 to 64 frames, each
// with its result at byte 4.
constexpr size_t FRAME_SIZE = 16;
constexpr size_t FRAME_RESULT_OFFSET = 4;
constexpr size_t MAX_FRAME_BLOCK = 1024;

// code is set as soon as two bytes exist, even when the rest is missing, so a caller can tell a
// wrong reply from a short one; complete means the status and all values lie inside the reply.
struct ITEM_PARTS {
    std::optional<uint16_t> code;
    bool complete = false;
    uint16_t itemStatus = 0;
    std::span<const uint8_t> values;
    size_t valuesOffset = 0;
};

// Example: a 12-byte reply with length 4 gives the status from bytes 6-7 and the values from bytes
// 8-9, and bytes 10-11 are ignored; a length of 7 exceeds 12 - 6 and leaves the item incomplete.
ITEM_PARTS SplitItem(std::span<const uint8_t> reply)
{
    ITEM_PARTS parts;
    if (reply.size() < 2)
        return parts;
    parts.code = static_cast<uint16_t>(ReadLittleEndian(reply, 0, 2));
    if (reply.size() < ITEM_HEAD_SIZE)
        return parts;
    const uint32_t length = ReadLittleEndian(reply, 2, 4);
    // The size check above keeps reply.size() - 6 from underflowing; a length under 2 could not
    // hold the status.
    if (length < ITEM_STATUS_SIZE || length > reply.size() - ITEM_HEAD_SIZE)
        return parts;
    parts.complete = true;
    parts.itemStatus = static_cast<uint16_t>(ReadLittleEndian(reply, ITEM_HEAD_SIZE, 2));
    parts.valuesOffset = ITEM_HEAD_SIZE + ITEM_STATUS_SIZE;
    parts.values = reply.subspan(parts.valuesOffset, length - ITEM_STATUS_SIZE);
    return parts;
}

// Read errors carry the SDK module tag, while item statuses carry MODULE_CUBE_ITEM.
RESULT_STATUS Malformed(uint32_t code)
{
    return {MODULE_CUBESDK, code};
}

} // namespace

QOV3_REPLY_ITEM ReadQOV3ReplyItem(std::span<const uint8_t> reply, uint16_t requestCode)
{
    const ITEM_PARTS parts = SplitItem(reply);
    QOV3_REPLY_ITEM item;
    // The code test comes first, so a wrong code is reported as not answering even when the reply
    // is also short; a reply under 2 bytes has no code and falls to too short. The sum is taken in
    // 32 bits, so request code 0xFFFF expects 0x10000, which no 16-bit code equals.
    if (parts.code && uint32_t{*parts.code} != uint32_t{requestCode} + 1)
        item.status = Malformed(QOV3_REPLY_NOT_ANSWERING);
    else if (!parts.complete)
        item.status = Malformed(QOV3_REPLY_TOO_SHORT);
    else
        item = {{MODULE_CUBE_ITEM, parts.itemStatus}, true, parts.values};
    return item;
}

RESULT_STATUS ReadQOV3ReplyBytes(std::span<const uint8_t> reply, uint16_t requestCode, std::span<uint8_t> value)
{
    const QOV3_REPLY_ITEM item = ReadQOV3ReplyItem(reply, requestCode);
    if (item.status.Failed())
        return item.status;
    // The width must match exactly, so a longer value is also refused as too short.
    if (item.values.size() != value.size())
        return Malformed(QOV3_REPLY_TOO_SHORT);
    std::copy(item.values.begin(), item.values.end(), value.begin());
    return item.status;
}

RESULT_STATUS ReadQOV3ReplyText(std::span<const uint8_t> reply, uint16_t requestCode, size_t width, size_t first,
    size_t count, std::string& text)
{
    // The whole value is read at width before the field is cut from it, so first + count must not
    // exceed width. Example: width 32, first 4, count 8 and field bytes 'A', 'B', 0 give "AB";
    // with no zero byte the text takes all 8 bytes.
    std::vector<uint8_t> bytes(width);
    const RESULT_STATUS status = ReadQOV3ReplyBytes(reply, requestCode, bytes);
    if (status.Failed())
        return status;
    const auto field = std::span(bytes).subspan(first, count);
    text = EightBitToUtf8(std::string(field.begin(), std::ranges::find(field, uint8_t{0})));
    return status;
}

RESULT_STATUS ReadQOV3ReplyValue(std::span<const uint8_t> reply, uint16_t requestCode, uint32_t& value)
{
    // Example: value bytes 01 02 00 00 give 0x0201 = 513; value is written only on success.
    std::array<uint8_t, 4> bytes{};
    const RESULT_STATUS status = ReadQOV3ReplyBytes(reply, requestCode, bytes);
    if (status.Succeeded())
        value = ReadLittleEndian(bytes, 0, bytes.size());
    return status;
}

RESULT_STATUS ReadQOV3ReplyValue(std::span<const uint8_t> reply, uint16_t requestCode, uint8_t& value)
{
    // A one-byte span over the caller's byte, so it is filled in place only after the checks pass.
    return ReadQOV3ReplyBytes(reply, requestCode, {&value, 1});
}

RESULT_STATUS ReadQOV3ReplyValue(std::span<const uint8_t> reply, uint16_t requestCode, std::array<uint8_t, 3>& value)
{
    return ReadQOV3ReplyBytes(reply, requestCode, value);
}

RESULT_STATUS ReadQOV3ReplyValue(std::span<const uint8_t> reply, uint16_t requestCode, std::array<uint8_t, 2>& value)
{
    return ReadQOV3ReplyBytes(reply, requestCode, value);
}

// Example: a serial reply with status 0 and 34 value bytes beginning with u16 32 holds two frames,
// giving blockLength 32 and blockStart 10; with checkFrames the status comes from block[20], reply
// byte 30.
bool CheckQOV3Reply(std::span<const uint8_t> reply, bool checkFrames, RESULT_STATUS& status, uint32_t& blockLength,
    uint32_t& blockStart)
{
    // The outputs are reset first, so every early return leaves blockLength and blockStart at 0.
    status = Malformed(0);
    blockLength = 0;
    blockStart = 0;
    // Only this return gives false; every other outcome, malformed ones included, returns true
    // with status set.
    if (reply.empty())
        return false;
    const ITEM_PARTS parts = SplitItem(reply);
    if (!parts.complete) {
        status = Malformed(QOV3_REPLY_TOO_SHORT);
        return true;
    }
    status = {MODULE_CUBE_ITEM, parts.itemStatus};
    // Any other item status ends the check with that status and no block.
    if (parts.itemStatus != 0 && parts.itemStatus != ITEM_STATUS_WITH_VALUES)
        return true;
    const bool serial = parts.code == QOV3_REPLY_TRANSPARENT_SERIAL;
    // An item of status only carries no block, as if it said n = 0.
    size_t n = 0;
    if (!parts.values.empty()) {
        // n must fit in the values after its own 2 bytes; any bytes past 2 + n are ignored.
        if (parts.values.size() < 2 || ReadLittleEndian(parts.values, 0, 2) > parts.values.size() - 2) {
            status = Malformed(QOV3_REPLY_TOO_SHORT);
            return true;
        }
        n = ReadLittleEndian(parts.values, 0, 2);
    }
    if (n == 0) {
        status = Malformed(serial ? QOV3_REPLY_WITHOUT_FRAMES : 0);
        return true;
    }
    const std::span<const uint8_t> block = parts.values.subspan(2, n);
    if (serial) {
        // Example: n = 48 passes as three frames, while n = 40 or 1040 is refused.
        if (n < FRAME_SIZE || n > MAX_FRAME_BLOCK || n % FRAME_SIZE != 0) {
            status = Malformed(QOV3_REPLY_TOO_SHORT);
            return true;
        }
        // Each frame overwrites status, so the last frame's result byte remains; without
        // checkFrames the item status stays.
        for (size_t frame = 0; checkFrames && frame < n; frame += FRAME_SIZE)
            status = {MODULE_CUBE_REPLY_FRAME, block[frame + FRAME_RESULT_OFFSET]};
    }
    blockLength = static_cast<uint32_t>(n);
    // The values start at offset 8, so the block always begins at reply offset 10.
    blockStart = static_cast<uint32_t>(parts.valuesOffset + 2);
    return true;
}

// Example: a body of 00 00 00 00, then 00 00 00 0A, then 10 bytes gives an item of those 10 bytes;
// any bytes past them are ignored.
QOV3_CUBE_REPLY ReadQOV3CubeReply(std::span<const uint8_t> body)
{
    QOV3_CUBE_REPLY reply;
    if (body.size() < 4)
        return reply;
    reply.serviceStatus = ReadBigEndian(body, 0, 4);
    // A non-zero service status is complete on its own, because no length or item follows it.
    if (reply.serviceStatus != 0) {
        reply.complete = true;
        return reply;
    }
    if (body.size() < 8 || ReadBigEndian(body, 4, 4) > body.size() - 8)
        return reply;
    reply.complete = true;
    reply.item = body.subspan(8, ReadBigEndian(body, 4, 4));
    return reply;
}

RESULT_STATUS JudgeQOV3CubeReply(std::span<const uint8_t> body, bool& complete,
    const std::function<RESULT_STATUS(std::span<const uint8_t> item)>& judgeItem)
{
    const QOV3_CUBE_REPLY reply = ReadQOV3CubeReply(body);
    if (!reply.complete) {
        // complete is only ever cleared, never set, so the caller must start it true, and it stays
        // false once any body is short.
        complete = false;
        return Malformed(QOV3_REPLY_TOO_SHORT);
    }
    // A service failure is tagged MODULE_CUBE_MARROW and judgeItem is not called.
    if (reply.serviceStatus != 0)
        return {MODULE_CUBE_MARROW, reply.serviceStatus};
    // judgeItem receives an empty item when the length is 0.
    return judgeItem(reply.item);
}
