#pragma once

#include "cubedrv/drivers/Projector.h"
#include "cubedrv/frames/CubeFrame.h"
#include "cubedrv/qov3/QOV3Item.h"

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

    // Channel parameters. altInput is the sub-index of the input: 0 picture inputs, 3 graphics inputs, 10
    // stream inputs. Picture and graphics inputs travel in frames inside a transparent-serial item, stream
    // inputs in items of their own. Each operation first brings the protocol generation up to date.

    // Stream inputs: item 0x7120 with the input type, sent 0. Otherwise one query frame, sent 1.
    bool BuildChannelParamQuery(uint16_t addr, uint32_t inputType, uint8_t altInput, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    // Empties the request, then the "ImageEnhance" or "OddEvenSwitch" query frame; false for another name or
    // an input or processing board that does not answer it.
    bool BuildChannelParamListQuery(const std::string& propertyName, uint16_t addr, uint32_t inputType,
        uint8_t altInput, uint8_t& sent, CubeBytes& req) override;
    // Decode the reply block of the input recorded under the sub-index into its document (with the
    // image-enhancement answers, when one can be read) or its list. False for an input that is not the one
    // recorded, has no record, or whose reply the decoder refuses; a stream input has a document only.
    bool ParseChannelParamList(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
        const CubeAnswerMap& answerMap, std::string& document) override;
    bool ParseChannelParam(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
        CHANNEL_PARAM_LIST& params) override;
    // The whole list in load frames (frameCount says how many) or, for a stream input, its offsets item
    // (frameCount unchanged). True also when nothing is built (no record, a list the parser refuses,
    // offsets that the list does not give); false only for an empty list on a stream input.
    bool LoadChannelParam(uint16_t addr, uint32_t inputType, uint8_t altInput, const CHANNEL_PARAM_LIST& params,
        uint8_t& frameCount, CubeBytes& req, uint32_t& extra) override;
    // The list's first pair decides: automatic white balance, image optimisation (which reads the whole
    // list), odd/even switch, or one value frame. False, with nothing appended, for an empty list, an
    // image-enhance mode without a name, or a property without an encoder.
    bool SetChannelParam(uint16_t addr, uint32_t inputType, uint8_t altInput, const CHANNEL_PARAM_LIST& params,
        uint8_t& sent, CubeBytes& req, uint32_t& extra) override;

    // Settings and queries of cube operations. Every builder has two forms: for one cube (allCubes 0) it
    // appends one value item; for all cubes it writes one whole request to the cube-management service with
    // an item per address of the list. Sets timeoutMs to the operation's wait (30000 or 180000).
    RESULT_STATUS RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
        uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs) override;
    // 0x30001:0 for every operation that can be read, 0x30001:0x1026 otherwise.
    RESULT_STATUS BuildOperationQuery(uint32_t code, const CubeAddressList& addresses, uint8_t allCubes,
        CubeBytes& req) override;
    // "ON" or "OFF"; for all cubes a power request paced 50 switching on and 2 switching off.
    bool BuildPower(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
    bool BuildPowerQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    // The desktop pattern (operations 1 and 15); index is not used.
    bool BuildQuery25(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req) override;
    // A desktop pattern by name; index is not used.
    bool BuildSet26(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes, uint32_t index,
        CubeBytes& req) override;
    // index: the selector 1 or 2 (operations 2 and 3).
    bool BuildQuery27(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req) override;
    bool BuildSet28(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes, uint32_t index,
        CubeBytes& req) override;
    // Operation 12; option is the all-cubes flag.
    bool BuildInputSourceQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildInputSource(const CubeAddressList& addresses, const std::string& value, uint8_t option,
        CubeBytes& req) override;
    // The lamp work mode (operation 4); index is not used.
    bool BuildQuery31(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req) override;
    bool BuildSet32(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes, uint32_t index,
        CubeBytes& req) override;
    // index 1 to 3: the software versions of operations 101 to 103.
    bool BuildQuery33(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req) override;
    // index 1 to 4: the board types of operations 301 to 304.
    bool BuildQuery35(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req) override;
    // index 1 to 3: the hardware versions of operations 201 to 203.
    bool BuildQuery37(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req) override;
    // Operation 15: whether the desktop shows its back pattern ("1") or not.
    virtual bool BuildQuery50(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req);
    virtual bool BuildSet51(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req);

    // Decodes the reply item to the request item code into the value text of the operation code: empty
    // reply 0x30001:0x1011; an item code that has no text 0x30001:0x1019 and true. The status is the read
    // status (tag 0x30003 for an item status) or a refused value (tag 0x30001). True when it is 0.
    bool ParseOperationReply(uint32_t itemCode, const CubeBytes& reply, uint32_t code, RESULT_STATUS& status,
        std::string& value, CHANNEL_PARAM_LIST& values) override;
    // Software version "a.bb.cc"; operations 101 and 102 also keep it as the main- or processing-controller
    // version.
    bool ParseVersionReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value) override;
    // Board type, 16 bytes from a main controller 1.0.x (x up to 7), else 32; operation 301 keeps it as the
    // main board, 302 as the processing board, 304 as the engine board.
    bool ParseReply34(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value) override;
    // Hardware version: a letter, ".", two digits.
    bool ParseReply36(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value) override;
    // One result per cube under its key "rr-cc" (target type 4103); the text of each cube decoded with
    // status 0. False when a body was cut short.
    bool ParseOperationReplyList(const CubeReplyMap& replies, uint32_t code, uint32_t itemCode,
        std::map<std::string, std::string>& texts, std::list<DEVICE_CMD_RESULT>& results) override;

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
    static CubeFrame Frame(uint8_t command, const CubeFrameParams& params);
    static void AppendFrame(CubeBytes& req, uint8_t command, const CubeFrameParams& params);
    // 1 -> 0x10, 2 and 6 -> 0x20, ..., 5 and 9 -> 0x50, another mode 0.
    static uint8_t PictureFormatCode(uint32_t displayMode);
    // 1 for display mode 10, 2 for 11, else 0.
    static uint8_t StreamMode(uint32_t displayMode);
    // The window id of a stream item: bit 31 cleared, except for 0xFFFFFFFF (all windows).
    static uint32_t StreamWindowId(uint32_t windowId);

    // One value item, for one cube or, in a request with the wait parameter, for every address. A request
    // that cannot be written loses only what this call appended.
    bool WriteValueItem(const CubeAddressList& addresses, uint8_t allCubes, uint16_t itemCode,
        const QOV3_ITEM_VALUE& value, uint32_t waitMs, CubeBytes& req) const;
    // False when the operation refuses the value text.
    bool WriteSetting(uint32_t operation, const CubeAddressList& addresses, const std::string& value,
        uint8_t allCubes, CubeBytes& req) const;
    // The query of operation first - 1 + index, for an index from 1 to count; false otherwise.
    bool WriteQuery(uint32_t first, uint32_t count, uint32_t index, const CubeAddressList& addresses,
        uint8_t allCubes, CubeBytes& req) const;
    uint32_t SystemId() const;
    // A level that names no mode is "LightMode_CUSTOM" and becomes the custom light level.
    bool ParseLightMode(const CubeBytes& reply, RESULT_STATUS& status, std::string& value);
};
