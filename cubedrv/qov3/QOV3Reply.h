#pragma once

#include "platform/ResultStatus.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

// Replies of the newer engines. A reply item: u16 code (the request's code + 1), u32 length L (at least 2),
// u16 item status (0 accepted), then L - 2 value bytes, all little-endian. Nothing is read beyond the
// bytes received: a length that runs past them is refused as too short.

inline constexpr uint32_t QOV3_REPLY_NOT_ANSWERING = 0x2001;
inline constexpr uint32_t QOV3_REPLY_TOO_SHORT = 0x2002;
inline constexpr uint32_t QOV3_REPLY_WITHOUT_FRAMES = 0x2003;

struct QOV3_REPLY_ITEM {
    // The item status with tag 0x30003, or 0x30001 with 0x2001 or 0x2002 when the item cannot be read.
    RESULT_STATUS status;
    bool hasStatus = false;
    std::span<const uint8_t> values;
};

QOV3_REPLY_ITEM ReadQOV3ReplyItem(std::span<const uint8_t> reply, uint16_t requestCode);

// The value of an accepted item, exactly as wide as the output (u32 little-endian, u8, 3 or 2 bytes, or
// any width of text). The result is the item status (tag 0x30003) or the read error (tag 0x30001);
// 0x30001:0x2002 when an accepted item has another width. The output changes only when the item status
// is 0 and the width matches.
RESULT_STATUS ReadQOV3ReplyValue(std::span<const uint8_t> reply, uint16_t requestCode, uint32_t& value);
RESULT_STATUS ReadQOV3ReplyValue(std::span<const uint8_t> reply, uint16_t requestCode, uint8_t& value);
RESULT_STATUS ReadQOV3ReplyValue(std::span<const uint8_t> reply, uint16_t requestCode, std::array<uint8_t, 3>& value);
RESULT_STATUS ReadQOV3ReplyValue(std::span<const uint8_t> reply, uint16_t requestCode, std::array<uint8_t, 2>& value);
RESULT_STATUS ReadQOV3ReplyBytes(std::span<const uint8_t> reply, uint16_t requestCode, std::span<uint8_t> value);
// 8-bit text: count bytes from offset first of a value that is width bytes wide, up to the first zero
// byte. The text changes only when the value is read.
RESULT_STATUS ReadQOV3ReplyText(std::span<const uint8_t> reply, uint16_t requestCode, size_t width, size_t first,
    size_t count, std::string& text);

// Checks a reply item of any code and finds its value block (u16 n, then n bytes; for a transparent-serial
// reply n is 16 to 1024 bytes of 16-byte frames). The status is the item status (0x30003); with
// checkFrames the result byte of each frame replaces it (0x30005), the last frame's byte winning; a block
// of no bytes gives 0x30001:0x2003 for a serial reply and 0x30001:0 otherwise, and an item without value
// bytes counts as such a block. blockStart is the block's offset in the reply (0 when there is none).
// False only for an empty reply.
bool CheckQOV3Reply(std::span<const uint8_t> reply, bool checkFrames, RESULT_STATUS& status, uint32_t& blockLength,
    uint32_t& blockStart);

// One cube's body in a reply map: u32 service status S, u32 length L (both big-endian), then L bytes of
// reply item; the length and the item are present only when S is 0.
struct QOV3_CUBE_REPLY {
    bool complete = false; // false: the body is shorter than it says
    uint32_t serviceStatus = 0;
    std::span<const uint8_t> item;
};

QOV3_CUBE_REPLY ReadQOV3CubeReply(std::span<const uint8_t> body);

// The result of one cube: 0x30002:S for a service status, the judged item otherwise. A short body gives
// 0x30001:0x2002 and clears complete, so that the caller fails the whole reply.
RESULT_STATUS JudgeQOV3CubeReply(std::span<const uint8_t> body, bool& complete,
    const std::function<RESULT_STATUS(std::span<const uint8_t> item)>& judgeItem);
