/*
 * Builds the two fixed power frames of these cubes and refuses every other request. RunOperation
 * sets a 30 s timeout and passes code 0 to BuildPower. BuildPower appends the "ON" or "OFF" frame
 * only when allCubes is set. Any other code, any query and any operation map answers the status
 * with code 1.
 */
#include "cubedrv/drivers/ProjectorWUD.h"

#include <array>

namespace {

// Byte 8 is 1 for on; the last byte is the sum of the others modulo 256.
constexpr std::array<uint8_t, 15> POWER_ON{0xF5, 0xB1, 0x01, 0x01, 0xFF, 0xFF, 0x10, 0x00, 0x01, 0, 0, 0, 0, 0, 0xB7};
constexpr std::array<uint8_t, 15> POWER_OFF{0xF5, 0xB1, 0x01, 0x01, 0xFF, 0xFF, 0x10, 0x00, 0x00, 0, 0, 0, 0, 0, 0xB6};

constexpr RESULT_STATUS WUD_NOT_SERVED{MODULE_CUBESDK, 1};

} // namespace

ProjectorWUD::~ProjectorWUD() = default;

RESULT_STATUS ProjectorWUD::RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
    uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs)
{
    // The timeout is set before the code is checked, so a refused request also leaves 30000 in
    // timeoutMs.
    timeoutMs = 30000;
    if (code == 0 && BuildPower(addresses, value, allCubes, req))
        return {MODULE_CUBESDK, 0};
    return WUD_NOT_SERVED;
}

RESULT_STATUS ProjectorWUD::BuildOperationQuery(uint32_t, const CubeAddressList&, uint8_t, CubeBytes&)
{
    return WUD_NOT_SERVED;
}

RESULT_STATUS ProjectorWUD::RunOperationMap(const CubeOperationMap&, const CubeAddressList&, uint8_t, CubeBytes&,
    uint32_t&)
{
    return WUD_NOT_SERVED;
}

bool ProjectorWUD::BuildPower(const CubeAddressList&, const std::string& value, uint8_t allCubes, CubeBytes& req)
{
    // The addresses are not read: a frame goes out only as one request for all cubes.
    if (!allCubes || (value != "ON" && value != "OFF"))
        return false;
    const std::array<uint8_t, 15>& frame = value == "ON" ? POWER_ON : POWER_OFF;
    // The frame is appended after whatever req already holds; nothing is cleared.
    req.insert(req.end(), frame.begin(), frame.end());
    return true;
}
