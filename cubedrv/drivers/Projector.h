#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>

// The driver of one cube of a wall. A driver never sends: it appends request bytes to the vector that the
// cube SDK hands in, says whether an answer is expected, and later reads the answer bytes handed back.
// The SDK calls drivers synchronously and serialises the calls per wall.
//
// The operations keep their fixed order; each family overrides what it serves. Flag answers: true when
// the call was handled (a request appended or nothing needed), false when it is not supported. req is
// only appended to unless an operation says otherwise; sent is set when a request was appended; extra
// carries the item code of a request to the cube-management service.
class CProjector {
public:
    CProjector(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
        const CUBE_HARDWARE_TEXTS& hardware);
    virtual ~CProjector();
    CProjector(const CProjector&) = delete;
    CProjector& operator=(const CProjector&) = delete;

    // Records inputChannelMap[subIndex] = inputType and empties req.
    virtual bool SwitchInner(uint16_t addr, uint32_t windowNumber, uint32_t subIndex, uint32_t inputType,
        uint8_t option, uint8_t& sent, CubeBytes& req);
    virtual bool SwitchLoop(uint16_t addr, uint32_t index, uint32_t value, uint8_t& sent, CubeBytes& req,
        uint32_t& extra);
    virtual bool SetInputSignal(uint16_t addr, uint32_t inputType, uint32_t value, uint32_t reserved,
        uint32_t windowId, uint32_t flags, uint32_t displayMode, uint8_t& sent, CubeBytes& req, uint32_t& extra);
    virtual bool SetInputSource(uint16_t addr, uint32_t inputType, uint32_t value, uint8_t& sent, CubeBytes& req,
        uint32_t& extra);
    // The window record may be marked by the driver for later operations on the same window.
    virtual bool OpenWindow(uint16_t addr, CUBE_DRIVER_WND_RECORD& window, uint8_t& sent, CubeBytes& req,
        uint32_t& extra);
    virtual bool OpenWindows(uint16_t addr, const CUBE_DRIVER_WND_RECORD& window, uint8_t& sent, CubeBytes& req);
    virtual bool CloseWindow(uint16_t addr, uint32_t windowId, uint8_t& sent, CubeBytes& req, uint32_t& extra);
    virtual bool CloseAllWindows(uint16_t addr, uint8_t& sent, CubeBytes& req, uint32_t& extra);
    virtual bool BuildChannelParamQuery(uint16_t addr, uint32_t inputType, uint8_t altInput, uint8_t& sent,
        CubeBytes& req, uint32_t& extra);
    // frameCount: the number of 16-byte frames appended.
    virtual bool LoadChannelParam(uint16_t addr, uint32_t inputType, uint8_t altInput,
        const CHANNEL_PARAM_LIST& params, uint8_t& frameCount, CubeBytes& req, uint32_t& extra);
    virtual bool SetChannelParam(uint16_t addr, uint32_t inputType, uint8_t altInput,
        const CHANNEL_PARAM_LIST& params, uint8_t& sent, CubeBytes& req, uint32_t& extra);
    virtual bool BuildChannelQueryStep(uint16_t addr, uint32_t inputType, uint8_t& sent, CubeBytes& req);
    virtual bool BuildChannelQueryStep2(uint16_t addr, uint8_t& sent, CubeBytes& req);
    virtual bool BuildChannelQueryStep3(uint16_t addr, uint8_t& sent, CubeBytes& req);
    virtual bool WinImageCommand(uint16_t addr, uint32_t windowId, uint32_t imageCommand, uint8_t& sent,
        CubeBytes& req, uint32_t& extra);
    virtual bool BuildSynchronize(uint16_t addr, uint32_t stage, int32_t window, uint8_t mode, uint8_t& sent,
        CubeBytes& req);
    // False here: only the newer engines answer named property queries.
    virtual bool BuildChannelParamListQuery(const std::string& propertyName, uint16_t addr, uint32_t inputType,
        uint8_t altInput, uint8_t& sent, CubeBytes& req);
    virtual bool ParseChannelParamList(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
        const CubeAnswerMap& answerMap, std::string& document);
    virtual bool ParseChannelParam(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
        CHANNEL_PARAM_LIST& params);
    // allCubes is 1 when one request serves every cube (addresses then empty). Sets timeoutMs to 30000.
    virtual RESULT_STATUS RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
        uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs);
    virtual RESULT_STATUS BuildOperationQuery(uint32_t code, const CubeAddressList& addresses, uint8_t allCubes,
        CubeBytes& req);
    // Sets timeoutMs to 30000.
    virtual RESULT_STATUS RunOperationMap(const CubeOperationMap& operations, const CubeAddressList& addresses,
        uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs);
    virtual bool BuildPower(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req);
    virtual bool BuildPowerQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req);
    virtual bool BuildQuery25(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req);
    virtual bool BuildSet26(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        uint32_t index, CubeBytes& req);
    virtual bool BuildQuery27(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req);
    virtual bool BuildSet28(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        uint32_t index, CubeBytes& req);
    virtual bool BuildInputSourceQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req);
    virtual bool BuildInputSource(const CubeAddressList& addresses, const std::string& value, uint8_t option,
        CubeBytes& req);
    virtual bool BuildQuery31(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req);
    virtual bool BuildSet32(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        uint32_t index, CubeBytes& req);
    virtual bool BuildQuery33(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req);
    virtual bool ParseReply34(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value);
    virtual bool BuildQuery35(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req);
    virtual bool ParseReply36(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value);
    virtual bool BuildQuery37(const CubeAddressList& addresses, uint8_t allCubes, uint32_t index, CubeBytes& req);
    virtual bool BuildLoopConfiguration(uint8_t configuration, CubeBytes& req);
    // Decodes one answer of a broadcast query per cube: texts by cube key, one result per cube.
    virtual bool ParseOperationReplyList(const CubeReplyMap& replies, uint32_t code, uint32_t itemCode,
        std::map<std::string, std::string>& texts, std::list<DEVICE_CMD_RESULT>& results);
    // The per-cube statuses of a reply map.
    virtual bool ParseStatusReplyMap(const CubeReplyMap& replies, uint32_t requestCode, CubeStatusMap& results);
    // code 0xFFFF: a generic check.
    virtual bool CheckReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status);
    virtual bool ParseChannelReply(const CubeBytes& reply, uint8_t checkFrames, RESULT_STATUS& status,
        uint32_t& blockLength, uint32_t& blockStart);
    virtual bool ParseCommitReply(const CubeKeyedReplyMap& replies, CubeCommitResultMap& results);
    virtual bool ParseSyncReply(const CubeReplyMap& replies, CubeStatusMap& results);
    // values: every (name, value text) pair that the answer holds.
    virtual bool ParseOperationReply(uint32_t itemCode, const CubeBytes& reply, uint32_t code,
        RESULT_STATUS& status, std::string& value, CHANNEL_PARAM_LIST& values);
    virtual bool ParseVersionReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value);
    virtual bool GetInputChannel(uint32_t key, uint32_t& value) const;
    // True only for a name present with a text that is not empty.
    virtual bool GetHardwareInfo(const std::string& infoName, std::string& text) const;
    virtual bool SetWallSize(uint8_t rows, uint8_t columns);

    uint8_t wallRows = 0;
    uint8_t wallColumns = 0;
    uint8_t row = 0;
    uint8_t column = 0;
    uint16_t address = 0;
    // Family data: the system id of a newer engine, the packed wall size of an 08LCD panel.
    int32_t extra = 0;
    // The cube's key within its wall.
    std::string name;
    CubeLinkKind linkKind = CubeLinkKind::Marrow;
    std::string model;
    std::map<uint32_t, uint32_t> loopMap;
    std::map<uint32_t, uint32_t> inputChannelMap;
    std::map<std::string, std::string> hardwareInfo;
    std::string procBoardType;
    std::array<uint8_t, 3> mainVersion{};
    std::array<uint8_t, 3> procVersion{};
};
