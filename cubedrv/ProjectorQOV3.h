#pragma once

#include "cubedrv/CubeFrame.h"
#include "cubedrv/Projector.h"

// Set in a window id that was opened on a stream input: later operations on it take the stream path.
inline constexpr uint32_t QOV3_STREAM_WINDOW_BIT = 0x80000000;

// The newer engines, reached through the cube-management service instead of the serial bridge. The driver
// builds items (native ones, or 16-byte frames inside a transparent-serial item) and reports the item code
// through extra; for a wrapped item it appends only the payload and the SDK writes the item head. The
// cube address of these operations is not used: the service routes by the request entry.
class CProjectorQOV3 : public CProjector {
public:
    CProjectorQOV3(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
        const CUBE_HARDWARE_TEXTS& hardware);
    ~CProjectorQOV3() override;

    // index: the loop output e; value: the key k of the input-channel map. A stream key (10, 11) loops out
    // on output 3 only.
    bool SwitchLoop(uint16_t addr, uint32_t index, uint32_t value, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    // flags: the low byte says the signal goes to the given window, the second byte is passed on.
    bool SetInputSignal(uint16_t addr, uint32_t inputType, uint32_t value, uint32_t reserved, uint32_t windowId,
        uint32_t flags, uint32_t displayMode, uint8_t& sent, CubeBytes& req, uint32_t& extra) override;
    // Builds nothing for the stream inputs 10 and 11.
    bool SetInputSource(uint16_t addr, uint32_t inputType, uint32_t value, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    // Input 0x8F needs no look-up; otherwise the input number must be in the loop map and its value in the
    // input-channel map. Input 0x84, or a window id with bit 31 set, takes the stream path and leaves bit
    // 31 set in the caller's record; otherwise three frames, and sent is 3.
    bool OpenWindow(uint16_t addr, CUBE_DRIVER_WND_RECORD& window, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    bool CloseWindow(uint16_t addr, uint32_t windowId, uint8_t& sent, CubeBytes& req, uint32_t& extra) override;
    bool CloseAllWindows(uint16_t addr, uint8_t& sent, CubeBytes& req, uint32_t& extra) override;
    bool WinImageCommand(uint16_t addr, uint32_t windowId, uint32_t imageCommand, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    // mode 1: the wall's synchronisation master; 0: the wall has none. Only the frame: the SDK wraps it.
    bool BuildSynchronize(uint16_t addr, uint32_t stage, int32_t window, uint8_t mode, uint8_t& sent,
        CubeBytes& req) override;

    // The item status of a reply item to requestCode; true when it is 0.
    bool CheckReply(uint32_t requestCode, const CubeBytes& reply, RESULT_STATUS& status) override;
    bool ParseChannelReply(const CubeBytes& reply, uint8_t checkFrames, RESULT_STATUS& status,
        uint32_t& blockLength, uint32_t& blockStart) override;
    // The reply-map parsers give every cube its service status (0x30002) or its item's status; a body
    // shorter than it says fails the whole reply (false) and gives that cube 0x30001:0x2002. True when
    // there are results.
    bool ParseStatusReplyMap(const CubeReplyMap& replies, uint32_t requestCode, CubeStatusMap& results) override;
    // With frame checking: a transparent-serial reply gives its last frame's result byte.
    bool ParseCommitReply(const CubeKeyedReplyMap& replies, CubeCommitResultMap& results) override;
    bool ParseSyncReply(const CubeReplyMap& replies, CubeStatusMap& results) override;

    // The engine protocol generation from the processing-board type and the processing-controller
    // version; a board type that no generation names keeps the current one. Run before each channel-
    // parameter operation.
    void UpdateProtocolGeneration();

    // Sent for "LightMode_CUSTOM"; a light-mode answer with a level of its own replaces it.
    int32_t customLightLevel = 80;
    int32_t protocolGeneration = 1;

protected:
    // A frame to engine address 0, class 0x08.
    static void AppendFrame(CubeBytes& req, uint8_t command, const CubeFrameParams& params);
    // 1 -> 0x10, 2 and 6 -> 0x20, ..., 5 and 9 -> 0x50, another mode 0.
    static uint8_t PictureFormatCode(uint32_t displayMode);
    // 1 for display mode 10, 2 for 11, else 0.
    static uint8_t StreamMode(uint32_t displayMode);
    // The window id of a stream item: bit 31 cleared, except for 0xFFFFFFFF (all windows).
    static uint32_t StreamWindowId(uint32_t windowId);
};
