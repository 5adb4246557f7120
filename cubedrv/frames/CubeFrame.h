#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"
#include "platform/ResultStatus.h"

#include <array>
#include <cstddef>
#include <cstdint>

// 16-byte serial frames of the engines and panels behind the serial bridge.
inline constexpr size_t CUBE_FRAME_SIZE = 16;
using CubeFrame = std::array<uint8_t, CUBE_FRAME_SIZE>;
using CubeFrameParams = std::array<uint8_t, 10>;

// A family's class byte (byte 2 of requests and answers) and its answer tag.
struct CUBE_FRAME_CLASS {
    uint8_t classByte = 0;
    uint8_t answerTag = 0;

    // The status tag of a matched answer.
    constexpr uint32_t AnswerModule() const { return 0x00030000u | answerTag; }
};
inline constexpr CUBE_FRAME_CLASS QOV2_FRAME_CLASS{0x08, 0x07};
inline constexpr CUBE_FRAME_CLASS LCD_FRAME_CLASS{0x00, 0x06};

// AA 88, class byte, address, command, p1 to p10, and the sum of bytes 0 to 14 modulo 256.
CubeFrame BuildCubeFrame(uint8_t classByte, uint8_t address, uint8_t command, const CubeFrameParams& params);
// The sum of the first count bytes modulo 256.
uint8_t CubeChecksum(const uint8_t* bytes, size_t count);
void AppendCubeFrame(CubeBytes& req, const CubeFrame& frame);

struct CUBE_REPLY_HEADER {
    uint8_t found = 0;
    uint32_t result = 0;
    // Offset of the first data byte, or the byte after the first that did not match.
    size_t position = 0;
};

// Compares 55 88 and the class byte one after the other: a mismatch (a missing byte counts as one) gives
// found 0 and 0x2004; a match gives found 1, the result byte (offset 4) and position 6; a matched header
// without its six bytes gives found 0 and 0x2002.
CUBE_REPLY_HEADER CheckCubeReplyHeader(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply);

// Readers of the first answer of a reply. The reply must hold offset 6 plus the bytes read, else
// 0x30001:0x2002. The status is (answer module : result byte) for a matched header, 0x30001:0x2004
// otherwise; data bytes reach the output only when the result byte is 0.
RESULT_STATUS ReadReplyByte(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, uint8_t& value);
RESULT_STATUS ReadReplyBytes2(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, std::array<uint8_t, 2>& data);
RESULT_STATUS ReadReplyBytes3(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, std::array<uint8_t, 3>& data);
RESULT_STATUS ReadReplyBytes7(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, std::array<uint8_t, 7>& data);
RESULT_STATUS ReadReplyBytes9(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, std::array<uint8_t, 9>& data);
RESULT_STATUS ReadReplyBytes12(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply,
    std::array<uint8_t, 12>& data);
