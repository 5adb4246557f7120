/*
 * Builds the read requests of the panels. Fixed reads each append one query frame, and setting 13
 * reuses the CProjectorQOV2 input-source query. BuildRangeQuery maps a code through RangeRead to a
 * command and an argument byte. A whole group of codes, such as the six white-balance codes or the
 * status codes 902 to 907, is served by one read, whose reply parser then picks the asked code.
 * Codes outside the table append nothing and return QUERY_NOT_SERVED.
 */
#include "cubedrv/lcd/ProjectorQYRLCD.h"

#include "cubedrv/frames/DriverStatus.h"
#include "cubedrv/lcd/QYRLCDCommands.h"

#include <optional>
#include <utility>

namespace {


// The read of one code of the picture settings and the status and identity ranges.
std::optional<std::pair<uint8_t, uint8_t>> RangeRead(uint32_t code)
{
    if (code == 30)
        return std::pair{QYRLCD_COMMAND::SETTING_30, 0};
    if (code >= 31 && code <= 37)
        return std::pair{QYRLCD_COMMAND::WHITE_BALANCE, 0};
    if (code >= 38 && code <= 40)
        return std::pair{QYRLCD_COMMAND::BLACK_SCREEN_OFFSET, 0};
    if (code >= 41 && code <= 43)
        return std::pair{QYRLCD_COMMAND::ANTI_AGING, 0};
    if (code == 44)
        return std::pair{QYRLCD_COMMAND::GAMMA_CHOICE, 0};
    // The argument is the point index: code 50 gives (50 - 45) / 3 = 1.
    if (code >= 45 && code <= 71)
        return std::pair{QYRLCD_COMMAND::GAMMA_POINT, static_cast<uint8_t>((code - 45) / 3)};
    if (code >= 902 && code <= 907)
        return std::pair{QYRLCD_COMMAND::STATUS, 0};
    if (code == 908)
        return std::pair{QYRLCD_COMMAND::SETTING_908, 0};
    if (code >= 909 && code <= 915)
        return std::pair{QYRLCD_COMMAND::PANEL_INFO, 0};
    return std::nullopt;
}

} // namespace

bool CProjectorQYRLCD::BuildPowerQuery(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::POWER_QUERY);
    return true;
}

bool CProjectorQYRLCD::BuildInputSourceQuery(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::INPUT_SOURCE);
    return true;
}

// The engines' input-source read serves the panels' setting 13.
bool CProjectorQYRLCD::BuildQuery13(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req)
{
    return CProjectorQOV2::BuildInputSourceQuery(addresses, allCubes, req);
}

bool CProjectorQYRLCD::BuildQuery18(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::TEST_PATTERN);
    return true;
}

bool CProjectorQYRLCD::BuildEngineQuery(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::MODEL);
    return true;
}

bool CProjectorQYRLCD::BuildItemQuery(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::VERSIONS);
    return true;
}

bool CProjectorQYRLCD::BuildQuery405(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::TEMPERATURE);
    return true;
}

bool CProjectorQYRLCD::BuildQuery605(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    AppendLcdQuery(req, QYRLCD_COMMAND::FANS);
    return true;
}

RESULT_STATUS CProjectorQYRLCD::BuildRangeQuery(uint32_t code, const CubeAddressList&, uint8_t, CubeBytes& req)
{
    const std::optional<std::pair<uint8_t, uint8_t>> read = RangeRead(code);
    // Nothing is appended for an unmapped code.
    if (!read)
        return DriverStatus(QUERY_NOT_SERVED);
    AppendLcdQuery(req, read->first, read->second);
    return DriverStatus(0);
}
