/*
 * Builds the write and read frames of the picture settings: colour temperature in two banks, white
 * balance, black-screen offset, anti-aging, gamma choice, gamma points and setting 26. Each Run
 * method walks an operation map of code and value text, puts each known code into its fixed byte
 * of a single frame, and appends that frame. Codes it does not know are skipped. The black-screen
 * and gamma-point writers also set a bit per colour in byte 14. The anti-aging interval text is
 * remembered so that replies can show it again.
 */
#include "cubedrv/lcd/ProjectorQYRLCD.h"

#include "cubedrv/frames/CubeNameTables.h"
#include "cubedrv/lcd/LcdAntiAgingInterval.h"
#include "cubedrv/lcd/QYRLCDCommands.h"
#include "model/helpers/DecimalInt.h"

#include <optional>

namespace {

// Codes 45 to 71 are 27 gamma codes, three colours for each of nine points.
constexpr uint32_t FIRST_GAMMA_POINT_CODE = 45;
constexpr uint32_t LAST_GAMMA_POINT_CODE = 71;

bool IsGammaPointCode(uint32_t code)
{
    return code >= FIRST_GAMMA_POINT_CODE && code <= LAST_GAMMA_POINT_CODE;
}

// The mode index of a colour-temperature name: either bank's name of a mode selects it.
std::optional<uint8_t> ColorTempMode(const std::string& name)
{
    for (uint8_t mode = 0; mode < PANEL_COLOR_TEMP_NAMES.size(); ++mode) {
        if (name == PANEL_COLOR_TEMP_NAMES[mode] || name == SIGNAL_COLOR_TEMP_NAMES[mode])
            return mode;
    }
    return std::nullopt;
}

} // namespace

// Bank 0 sets byte 13 to 1 and any other bank sets it to 0, the same choice RunGroupMap makes.
bool CProjectorQYRLCD::BuildGroupQuery(const CubeAddressList&, uint8_t, uint8_t bank, CubeBytes& req)
{
    CubeFrame frame = LcdFrame(QYRLCD_COMMAND::COLOR_TEMPERATURE, false);
    frame[13] = bank == 0 ? 1 : 0;
    frame[14] = 4;
    AppendLcdFrame(req, frame);
    return true;
}

bool CProjectorQYRLCD::RunGroupMap(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req, uint8_t bank)
{
    // A map with exactly one entry is a preset. The frame is built with the second flag false, and
    // that entry's value is read as a mode name whatever its code, so a lone code 21 with a number
    // fails.
    const bool preset = operations.size() == 1;
    CubeFrame frame = LcdFrame(QYRLCD_COMMAND::COLOR_TEMPERATURE, !preset, allCubes);
    frame[13] = bank == 0 ? 1 : 0;
    // Codes 20 to 23 and 24 to 27 fill the same bytes: mode in 14, then R, G and B in 7, 9 and 11.
    // A mode name that is not found returns before anything is appended.
    for (const auto& [code, value] : operations) {
        if (preset || code == 20 || code == 24) {
            const std::optional<uint8_t> mode = ColorTempMode(value);
            if (!mode)
                return false;
            frame[14] = *mode;
        } else if (code == 21 || code == 25) {
            frame[7] = ValueByte(value);
        } else if (code == 22 || code == 26) {
            frame[9] = ValueByte(value);
        } else if (code == 23 || code == 27) {
            frame[11] = ValueByte(value);
        }
    }
    AppendLcdFrame(req, frame);
    return true;
}

bool CProjectorQYRLCD::RunMap31(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req)
{
    CubeFrame frame = LcdFrame(QYRLCD_COMMAND::WHITE_BALANCE, true, allCubes);
    for (const auto& [code, value] : operations) {
        // Only the exact text LCD_WHITEBALANCE_Manual sets 1. Codes 32 to 37 land in bytes 8 to
        // 13, so code 35 fills byte 11.
        if (code == 31)
            frame[7] = value == "LCD_WHITEBALANCE_Manual" ? 1 : 0;
        else if (code >= 32 && code <= 37)
            frame[code - 24] = ValueByte(value);
    }
    AppendLcdFrame(req, frame);
    return true;
}

bool CProjectorQYRLCD::BuildAutoWhiteBalance(uint8_t& sent, CubeBytes& req)
{
    // An empty white-balance frame with no values, used by SetChannelParam.
    CubeFrame frame = LcdFrame(QYRLCD_COMMAND::WHITE_BALANCE, true);
    AppendLcdFrame(req, frame);
    sent = 1;
    return true;
}

bool CProjectorQYRLCD::RunMap38(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req)
{
    CubeFrame frame = LcdFrame(QYRLCD_COMMAND::BLACK_SCREEN_OFFSET, true, allCubes);
    for (const auto& [code, value] : operations) {
        // Codes 38, 39 and 40 fill bytes 7 to 9. Writing 38 and 40 leaves mask 0b101, or 5, in
        // byte 14.
        if (code >= 38 && code <= 40) {
            const uint32_t colour = code - 38;
            frame[7 + colour] = ValueByte(value);
            frame[14] = static_cast<uint8_t>(frame[14] | (1u << colour));
        }
    }
    AppendLcdFrame(req, frame);
    return true;
}

bool CProjectorQYRLCD::RunMap41(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req)
{
    CubeFrame frame = LcdFrame(QYRLCD_COMMAND::ANTI_AGING, true, allCubes);
    for (const auto& [code, value] : operations) {
        if (code == 41) {
            frame[7] = value == "LCD_ANTIAGING_OPEN" ? 1 : 0;
        } else if (code == 42) {
            frame[8] = value == "LCD_ANTIAGING_WORKMODE_OSD" ? 1 : 0;
        } else if (code == 43) {
            // The text is kept for AntiAging replies, which show it instead of the panel's byte.
            RememberAntiAgingInterval(value);
            // The panel takes six times the interval, in one byte.
            frame[9] = static_cast<uint8_t>(static_cast<uint32_t>(DecimalToInt32(value)) * 6u);
        }
    }
    AppendLcdFrame(req, frame);
    return true;
}

RESULT_STATUS CProjectorQYRLCD::RunCodeOperation(uint32_t code, const CubeAddressList&, const std::string& value,
    uint8_t allCubes, CubeBytes& req)
{
    // Only the exact text LCD_GAMMA_DEFAULT sends 0. Codes 72 and 73 both write setting 26 and
    // differ only in the frame's second flag. Any other code appends nothing and still returns
    // success.
    if (code == 44)
        AppendLcdWrite(req, QYRLCD_COMMAND::GAMMA_CHOICE, value == "LCD_GAMMA_DEFAULT" ? 0 : 1, allCubes);
    else if (code == 72 || code == 73) {
        CubeFrame frame = LcdFrame(QYRLCD_COMMAND::SETTING_26, code == 72, allCubes);
        frame[7] = ValueByte(value);
        AppendLcdFrame(req, frame);
    }
    return {MODULE_CUBESDK, 0};
}

RESULT_STATUS CProjectorQYRLCD::RunRangeMap(uint32_t code, const CubeOperationMap& operations, uint8_t allCubes,
    CubeBytes& req)
{
    // Codes outside 45 to 71 append nothing and still return success.
    if (!IsGammaPointCode(code))
        return {MODULE_CUBESDK, 0};
    return RunGammaPointMap(operations, allCubes, req);
}

RESULT_STATUS CProjectorQYRLCD::RunGammaPointMap(const CubeOperationMap& operations, uint8_t allCubes,
    CubeBytes& req)
{
    CubeFrame frame = LcdFrame(QYRLCD_COMMAND::GAMMA_POINT, true, allCubes);
    for (const auto& [code, value] : operations) {
        if (!IsGammaPointCode(code))
            continue;
        // Code 52 is offset 7, which gives point 2 and colour 1, so byte 9 is filled and mask bit
        // 2 is set. Byte 7 holds one point index, set by the last gamma code visited in the map.
        const uint32_t colour = (code - FIRST_GAMMA_POINT_CODE) % 3;
        frame[7] = static_cast<uint8_t>((code - FIRST_GAMMA_POINT_CODE) / 3);
        frame[8 + colour] = ValueByte(value);
        frame[14] = static_cast<uint8_t>(frame[14] | (1u << colour));
    }
    AppendLcdFrame(req, frame);
    return {MODULE_CUBESDK, 0};
}
