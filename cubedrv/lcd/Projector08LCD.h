#pragma once

#include "cubedrv/drivers/ProjectorQOV2.h"

#include <atomic>

// LCD panels of the models "QK7140" and "L-764". Their own requests are panel frames that name the panels
// by row and column within the wall size (E0 10 07 02, command, start row and column, end row and column,
// wall rows and columns, q1 to q4, a last byte; no checksum). Queries and answers are those of the QOV2
// family.
class CProjector08LCD : public CProjectorQOV2 {
public:
    CProjector08LCD(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
        const CUBE_HARDWARE_TEXTS& hardware);

    // Records the input only; panels switch with their window requests.
    bool SwitchInner(uint16_t addr, uint32_t windowNumber, uint32_t subIndex, uint32_t inputType, uint8_t option,
        uint8_t& sent, CubeBytes& req) override;
    bool SwitchLoop(uint16_t addr, uint32_t index, uint32_t value, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    // The window's source leads through the loop map to an input channel of this panel; false when it does
    // not, or the channel has no panel input.
    bool OpenWindow(uint16_t addr, CUBE_DRIVER_WND_RECORD& window, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    bool OpenWindows(uint16_t addr, const CUBE_DRIVER_WND_RECORD& window, uint8_t& sent, CubeBytes& req) override;
    RESULT_STATUS RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
        uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs) override;
    bool BuildPower(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
    // Panels report no power state: empties the request and answers false.
    bool BuildPowerQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    // Three keys of the panels' own, then the SDK's OSD key table (the code's low byte is the command).
    bool BuildOsdKey(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;

    // Shared by all panels on all walls: the signal origin goes into every window request while it is above
    // 0; the single-window flag makes the next window request use mode 1.
    static inline std::atomic<uint8_t> signalOrigin{0};
    static inline std::atomic<bool> singleWindow{false};

private:
    // E0 10 07 02, the command and zeros.
    static CubeFrame BareFrame(uint8_t command);
    // The frame to this panel, or to every panel of the wall when allPanels is set.
    CubeFrame AddressedFrame(uint8_t command, bool allPanels) const;
};
