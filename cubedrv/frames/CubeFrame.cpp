/*
 * Builds the 16-byte serial request frames and reads the first answer of a reply. BuildCubeFrame
 * lays out the header, class byte, address, command and ten parameters, then closes the frame with
 * CubeChecksum. The ReadReply wrappers hand fixed-size buffers to ReadReplyData. ReadReplyData
 * checks the length first, then the header through CheckCubeReplyHeader, and copies data only when
 * the result byte is 0.
 */
#include "cubedrv/frames/CubeFrame.h"

#include <algorithm>

namespace {

constexpr size_t REPLY_DATA_OFFSET = 6;
constexpr uint32_t REPLY_TOO_SHORT = 0x2002;
constexpr uint32_t REPLY_HEADER_MISMATCH = 0x2004;

// The reply is checked for length before any byte is read: the transport may hand back less than a frame.
RESULT_STATUS ReadReplyData(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, uint8_t* data, size_t count)
{
    // For example, ReadReplyBytes9 needs 6 + 9 = 15 bytes, so a full 16-byte frame passes and a
    // 14-byte one gives 0x2002.
    if (reply.size() < REPLY_DATA_OFFSET + count)
        return {MODULE_CUBESDK, REPLY_TOO_SHORT};
    const CUBE_REPLY_HEADER header = CheckCubeReplyHeader(frameClass, reply);
    // The length already passed, so the reply holds at least six bytes. A header that is not found
    // here can therefore only carry 0x2004, never 0x2002.
    const RESULT_STATUS status(header.found ? frameClass.AnswerModule() : MODULE_CUBESDK, header.result);
    if (header.result == 0)
        std::copy_n(reply.begin() + static_cast<std::ptrdiff_t>(header.position), count, data);
    return status;
}

template <size_t N>
RESULT_STATUS ReadReplyArray(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, std::array<uint8_t, N>& data)
{
    return ReadReplyData(frameClass, reply, data.data(), N);
}

} // namespace

uint8_t CubeChecksum(const uint8_t* bytes, size_t count)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum = static_cast<uint8_t>(sum + bytes[i]);
    return sum;
}

CubeFrame BuildCubeFrame(uint8_t classByte, uint8_t address, uint8_t command, const CubeFrameParams& params)
{
    // The remaining bytes start at zero. The parameters then fill bytes 5 to 14, and the checksum
    // fills byte 15.
    CubeFrame frame{0xAA, 0x88, classByte, address, command};
    std::copy(params.begin(), params.end(), frame.begin() + 5);
    // AA plus 88 alone already sums to 0x32 modulo 256; every later byte adds on top of that.
    frame[15] = CubeChecksum(frame.data(), 15);
    return frame;
}

void AppendCubeFrame(CubeBytes& req, const CubeFrame& frame)
{
    req.insert(req.end(), frame.begin(), frame.end());
}

CUBE_REPLY_HEADER CheckCubeReplyHeader(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply)
{
    const uint8_t expected[] = {0x55, 0x88, frameClass.classByte};
    for (size_t i = 0; i < std::size(expected); ++i) {
        // A reply "55 88 07" against class byte 0x08 stops at i = 2 and reports position 3.
        if (i >= reply.size() || reply[i] != expected[i])
            return {0, REPLY_HEADER_MISMATCH, i + 1};
    }
    if (reply.size() < REPLY_DATA_OFFSET)
        return {0, REPLY_TOO_SHORT, reply.size()};
    // Only bytes 0 to 2 are compared; byte 4 is passed back as the result, and bytes 3 and 5 are
    // not checked.
    return {1, reply[4], REPLY_DATA_OFFSET};
}

RESULT_STATUS ReadReplyByte(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, uint8_t& value)
{
    return ReadReplyData(frameClass, reply, &value, 1);
}

RESULT_STATUS ReadReplyBytes2(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, std::array<uint8_t, 2>& data)
{
    return ReadReplyArray(frameClass, reply, data);
}

RESULT_STATUS ReadReplyBytes3(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, std::array<uint8_t, 3>& data)
{
    return ReadReplyArray(frameClass, reply, data);
}

RESULT_STATUS ReadReplyBytes7(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, std::array<uint8_t, 7>& data)
{
    return ReadReplyArray(frameClass, reply, data);
}

RESULT_STATUS ReadReplyBytes9(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply, std::array<uint8_t, 9>& data)
{
    return ReadReplyArray(frameClass, reply, data);
}

RESULT_STATUS ReadReplyBytes12(const CUBE_FRAME_CLASS& frameClass, const CubeBytes& reply,
    std::array<uint8_t, 12>& data)
{
    return ReadReplyArray(frameClass, reply, data);
}
