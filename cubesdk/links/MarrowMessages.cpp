/*
 * Writes and reads the big-endian integers of Marrow messages, with the 32-bit forms built from
 * two 16-bit halves, and composes messages as a 10-byte header followed by a command body. Readers
 * move the caller's position past what they read and throw when the buffer is short.
 */
#include "cubesdk/links/MarrowMessages.h"

#include <stdexcept>

namespace {

constexpr int32_t kBuilt = 4;
constexpr int32_t kNoSystemList = -1;

void NeedBytes(const uint8_t* position, const uint8_t* end, size_t count)
{
    // Checked before anything is read, so a failure leaves the position where it was.
    if (end - position < static_cast<std::ptrdiff_t>(count))
        throw std::out_of_range("protocol_parse failed");
}

} // namespace

void AppendBigEndianU32(std::vector<uint8_t>& bytes, uint32_t value)
{
    AppendBigEndianU16(bytes, static_cast<uint16_t>(value >> 16));
    AppendBigEndianU16(bytes, static_cast<uint16_t>(value));
}

void AppendBigEndianU16(std::vector<uint8_t>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
}

uint32_t ReadBigEndianU32(const uint8_t*& position, const uint8_t* end)
{
    // The full four bytes are checked up front, so three remaining bytes throw before the first
    // half is consumed.
    NeedBytes(position, end, 4);
    const uint32_t high = ReadBigEndianU16(position, end);
    return (high << 16) | ReadBigEndianU16(position, end);
}

uint16_t ReadBigEndianU16(const uint8_t*& position, const uint8_t* end)
{
    NeedBytes(position, end, 2);
    // Bytes 0x12 and 0x34 give 0x1234.
    const uint16_t value = static_cast<uint16_t>((position[0] << 8) | position[1]);
    position += 2;
    return value;
}

std::vector<uint8_t> MakeMarrowHeader(uint32_t systemId, uint16_t cubeAddress, uint32_t command)
{
    std::vector<uint8_t> message;
    AppendBigEndianU32(message, systemId);
    AppendBigEndianU16(message, cubeAddress);
    AppendBigEndianU32(message, command);
    return message;
}

std::vector<uint8_t> MakeMarrowRegistration(uint32_t systemId, const std::vector<uint16_t>& cubeAddresses)
{
    // The header carries system 0 and cube 0; the system id travels in the body, so two addresses
    // make 10 + 4 + 4 + 2 x 2 = 22 bytes.
    std::vector<uint8_t> message = MakeMarrowHeader(0, 0, MARROW_REGISTER_CUBES);
    AppendBigEndianU32(message, systemId);
    AppendBigEndianU32(message, static_cast<uint32_t>(cubeAddresses.size()));
    for (const uint16_t address : cubeAddresses)
        AppendBigEndianU16(message, address);
    return message;
}

std::vector<uint8_t> MakeMarrowCubeCommand(
    uint32_t systemId, uint16_t cubeAddress, uint32_t timeoutMs, const std::vector<uint8_t>& payload)
{
    // 18 bytes precede the payload.
    std::vector<uint8_t> message = MakeMarrowHeader(systemId, cubeAddress, MARROW_CUBE_COMMAND);
    AppendBigEndianU32(message, timeoutMs);
    AppendBigEndianU32(message, static_cast<uint32_t>(payload.size()));
    message.insert(message.end(), payload.begin(), payload.end());
    return message;
}

int32_t BuildMarrowQuery()
{
    // The header is built and dropped; only the fixed result leaves.
    MakeMarrowHeader(0, 0, MARROW_QUERY);
    return kBuilt;
}

int32_t BuildMarrowSystemList()
{
    MakeMarrowHeader(0, 0, MARROW_SYSTEM_LIST);
    return kNoSystemList;
}

int32_t MarrowQuerySystem(uint32_t /*systemId*/, std::string& /*text*/)
{
    return BuildMarrowSystemList();
}

int32_t BuildMarrowCubeCommand(
    uint32_t systemId, uint16_t cubeAddress, uint32_t timeoutMs, const std::vector<uint8_t>& payload)
{
    MakeMarrowCubeCommand(systemId, cubeAddress, timeoutMs, payload);
    return kBuilt;
}
