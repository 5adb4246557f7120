/*
 * Builds CProjector08LCD's panel frames from BareFrame, addresses them with AddressedFrame to one
 * panel or the whole wall, then fills them per request. OpenWindow follows the window source
 * through loopMap and inputChannelMap to a panel input and reads the shared origin and
 * single-window flag. Switching sends no panel frame of its own, and the power query is refused.
 */
#include "cubedrv/lcd/Projector08LCD.h"

#include "cubedrv/frames/CubeDriverHost.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr uint8_t CMD_OPEN_WINDOW = 0x11;
constexpr uint8_t CMD_POWER_ON = 0x20;
constexpr uint8_t CMD_POWER_OFF = 0x1F;
constexpr uint8_t CMD_MACHINE_CODE = 0x1B;
constexpr uint8_t CMD_ROW_AND_COLUMN_ADDRESS = 0x82;
// Offsets in the frame of q1, q2 and the last byte, which carries the signal origin.
constexpr size_t Q1 = 11;
constexpr size_t Q2 = 12;
constexpr size_t ORIGIN = 15;

// Panel inputs of the input channels 0 to 4.
constexpr std::array<uint8_t, 5> PANEL_INPUTS{6, 8, 9, 11, 10};

// Position keys carry their step in q2 behind the fixed q1 = 4.
constexpr std::array<std::string_view, 8> POSITION_KEYS{"VIDEOCTRL_HPOSITION_ADD", "VIDEOCTRL_HPOSITION_SUB",
    "VIDEOCTRL_VPOSITION_ADD", "VIDEOCTRL_VPOSITION_SUB", "VIDEOCTRL_HSIZEPOS_ADD", "VIDEOCTRL_HSIZEPOS_SUB",
    "VIDEOCTRL_VSIZEPOS_ADD", "VIDEOCTRL_VSIZEPOS_SUB"};

} // namespace

CProjector08LCD::CProjector08LCD(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
    const CUBE_HARDWARE_TEXTS& hardware)
    : CProjectorQOV2(std::move(cubeName), cubeRow, cubeColumn, std::move(cubeModel), hardware)
{
    hardwareInfo["BoardType_Cube"] = model;
}

CubeFrame CProjector08LCD::BareFrame(uint8_t command)
{
    return {0xE0, 0x10, 0x07, 0x02, command};
}

CubeFrame CProjector08LCD::AddressedFrame(uint8_t command, bool allPanels) const
{
    CubeFrame frame = BareFrame(command);
    // One panel starts and ends at its own row and column; the wall keeps the zero start and ends
    // at the last row and column, e.g. 2,3 on a 3 by 4 wall.
    if (!allPanels) {
        frame[5] = frame[7] = row;
        frame[6] = frame[8] = column;
    } else {
        frame[7] = static_cast<uint8_t>(wallRows - 1);
        frame[8] = static_cast<uint8_t>(wallColumns - 1);
    }
    frame[9] = wallRows;
    frame[10] = wallColumns;
    return frame;
}

bool CProjector08LCD::SwitchInner(uint16_t addr, uint32_t windowNumber, uint32_t subIndex, uint32_t inputType,
    uint8_t option, uint8_t& sent, CubeBytes& req)
{
    return CProjector::SwitchInner(addr, windowNumber, subIndex, inputType, option, sent, req);
}

bool CProjector08LCD::SwitchLoop(uint16_t addr, uint32_t, uint32_t, uint8_t& sent, CubeBytes& req, uint32_t&)
{
    return OpenWindows(addr, {}, sent, req);
}

bool CProjector08LCD::OpenWindows(uint16_t, const CUBE_DRIVER_WND_RECORD&, uint8_t& sent, CubeBytes& req)
{
    sent = 1;
    AppendCubeFrame(req, {});
    return true;
}

bool CProjector08LCD::OpenWindow(uint16_t, CUBE_DRIVER_WND_RECORD& window, uint8_t& sent, CubeBytes& req, uint32_t&)
{
    // Both the full source and its low byte must be keys; e.g. source 0x105 needs 0x105 and 0x05,
    // and the sub-index comes from 0x05.
    if (!loopMap.contains(window.source))
        return false;
    const auto loop = loopMap.find(window.source & 0xFF);
    if (loop == loopMap.end())
        return false;
    // The sub-index becomes a channel number, and only channels 0 to 4 have a panel input, e.g.
    // channel 3 gives input 11.
    const auto channel = inputChannelMap.find(loop->second);
    if (channel == inputChannelMap.end() || channel->second >= PANEL_INPUTS.size())
        return false;

    // Placement entries 0 and 1 count panels; the end corner is this panel plus the size minus
    // one, e.g. row 2 with height 2 ends at row 3.
    const int32_t height = window.placement[0];
    const int32_t width = window.placement[1];
    CubeFrame frame = AddressedFrame(CMD_OPEN_WINDOW, false);
    frame[7] = static_cast<uint8_t>(row + height - 1);
    frame[8] = static_cast<uint8_t>(column + width - 1);
    frame[Q1] = PANEL_INPUTS[channel->second];
    // Read and cleared at once: two walls may open windows at the same time.
    const bool single = singleWindow.exchange(false);
    // Mode 1 for a forced single window or a one-panel window, else mode 2.
    frame[Q2] = (single || (height <= 1 && width <= 1)) ? 1 : 2;
    // Written into every window frame; it is 0 until operation 1032 sets it.
    frame[ORIGIN] = signalOrigin.load();
    sent = 1;
    AppendCubeFrame(req, frame);
    return true;
}

bool CProjector08LCD::BuildPower(const CubeAddressList&, const std::string& value, uint8_t allCubes, CubeBytes& req)
{
    if (value != "ON" && value != "OFF")
        return false;
    AppendCubeFrame(req, AddressedFrame(value == "ON" ? CMD_POWER_ON : CMD_POWER_OFF, allCubes != 0));
    return true;
}

bool CProjector08LCD::BuildPowerQuery(const CubeAddressList&, uint8_t, CubeBytes& req)
{
    req.clear();
    return false;
}

bool CProjector08LCD::BuildOsdKey(const CubeAddressList&, const std::string& value, uint8_t allCubes, CubeBytes& req)
{
    // These three keys go out as bare frames without address or wall size; SYSSETTING_OPENCUBEWIN
    // also arms singleWindow for the next OpenWindow.
    if (value == "SYSSETTING_GETMACHINECODE") {
        AppendCubeFrame(req, BareFrame(CMD_MACHINE_CODE));
        return true;
    }
    if (value == "SYSSETTING_GETROWANDCOLADDR") {
        AppendCubeFrame(req, BareFrame(CMD_ROW_AND_COLUMN_ADDRESS));
        return true;
    }
    if (value == "SYSSETTING_OPENCUBEWIN") {
        singleWindow = true;
        AppendCubeFrame(req, BareFrame(0));
        return true;
    }
    // The code's high byte is the key's parameter, e.g. code 0x0315 sends command 0x15 with
    // parameter 3.
    const std::optional<uint16_t> code = CubeDriverHost().OsdKeyCode(value);
    if (!code)
        return false;
    CubeFrame frame = AddressedFrame(static_cast<uint8_t>(*code), allCubes != 0);
    const auto second = static_cast<uint8_t>(*code >> 8);
    if (std::ranges::find(POSITION_KEYS, value) != POSITION_KEYS.end()) {
        frame[Q1] = 4;
        frame[Q2] = second;
    } else {
        frame[Q1] = second;
        frame[Q2] = value == "SYSSETTING_FANAUTOCTRL" ? 0x28 : 0;
    }
    AppendCubeFrame(req, frame);
    return true;
}
