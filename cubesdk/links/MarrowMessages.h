#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Messages of the Marrow cube-management service, big-endian: system id (u32), cube address (u16),
// command (u32), then the command's body.
inline constexpr uint32_t MARROW_QUERY = 4;
inline constexpr uint32_t MARROW_REGISTER_CUBES = 8;
inline constexpr uint32_t MARROW_SYSTEM_LIST = 9;
inline constexpr uint32_t MARROW_CUBE_COMMAND = 12;

void AppendBigEndianU32(std::vector<uint8_t>& bytes, uint32_t value);
void AppendBigEndianU16(std::vector<uint8_t>& bytes, uint16_t value);
// Read a value and move past it; std::out_of_range("protocol_parse failed") when too few bytes remain.
uint32_t ReadBigEndianU32(const uint8_t*& position, const uint8_t* end);
uint16_t ReadBigEndianU16(const uint8_t*& position, const uint8_t* end);

std::vector<uint8_t> MakeMarrowHeader(uint32_t systemId, uint16_t cubeAddress, uint32_t command);
// Registers the cubes of a system: its id, the count of addresses and each address (row x 100 + column).
std::vector<uint8_t> MakeMarrowRegistration(uint32_t systemId, const std::vector<uint16_t>& cubeAddresses);
// One request to one cube: the time-out, the payload's length and the payload.
std::vector<uint8_t> MakeMarrowCubeCommand(
    uint32_t systemId, uint16_t cubeAddress, uint32_t timeoutMs, const std::vector<uint8_t>& payload);

// The bodies of the service's query entries. They run only with a Marrow link, which is never made:
// each builds its message and discards it.
int32_t BuildMarrowQuery();                                     // 4
int32_t BuildMarrowSystemList();                                // -1
int32_t MarrowQuerySystem(uint32_t systemId, std::string& text); // -1, the text untouched
int32_t BuildMarrowCubeCommand(
    uint32_t systemId, uint16_t cubeAddress, uint32_t timeoutMs, const std::vector<uint8_t>& payload); // 4
