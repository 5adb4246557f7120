#pragma once

#include "cubedrv/drivers/Projector.h"
#include "cubedrv/frames/CubeFrame.h"

// Rear-projection engines behind the serial bridge, spoken to in 16-byte frames. Also the base of the two
// LCD panel drivers: it dispatches operation codes to the operations below, which each family fills in.
class CProjectorQOV2 : public CProjector {
public:
    CProjectorQOV2(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
        const CUBE_HARDWARE_TEXTS& hardware);
    ~CProjectorQOV2() override;

    bool SwitchInner(uint16_t addr, uint32_t windowNumber, uint32_t subIndex, uint32_t inputType, uint8_t option,
        uint8_t& sent, CubeBytes& req) override;
    // Indexes 0 to 7 only: each has one parameter byte of the frame.
    bool SwitchLoop(uint16_t addr, uint32_t index, uint32_t value, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    RESULT_STATUS RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
        uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs) override;
    // After a query is built, waits "SendCmdDelay" x 100 ms, so the engine is not asked again too soon.
    RESULT_STATUS BuildOperationQuery(uint32_t code, const CubeAddressList& addresses, uint8_t allCubes,
        CubeBytes& req) override;
    RESULT_STATUS RunOperationMap(const CubeOperationMap& operations, const CubeAddressList& addresses,
        uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs) override;
    bool BuildPower(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
    bool BuildPowerQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildInputSourceQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildInputSource(const CubeAddressList& addresses, const std::string& value, uint8_t option,
        CubeBytes& req) override;
    bool CheckReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status) override;
    bool ParseOperationReply(uint32_t itemCode, const CubeBytes& reply, uint32_t code, RESULT_STATUS& status,
        std::string& value, CHANNEL_PARAM_LIST& values) override;

    // The operations that the dispatch reaches; false: not supported by this family.
    virtual bool BuildItemQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req);
    virtual RESULT_STATUS BuildRangeQuery(uint32_t code, const CubeAddressList& addresses, uint8_t allCubes,
        CubeBytes& req);
    virtual RESULT_STATUS ParseRangeReply(uint32_t code, const CubeBytes& reply, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual RESULT_STATUS RunCodeOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
        uint8_t allCubes, CubeBytes& req);
    virtual RESULT_STATUS RunRangeMap(uint32_t code, const CubeOperationMap& operations, uint8_t allCubes,
        CubeBytes& req);
    virtual bool BuildQuery13(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req);
    virtual bool BuildSet13(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req);
    virtual bool BuildEngineQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req);
    virtual bool BuildQuery405(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req);
    virtual bool BuildQuery605(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req);
    virtual bool BuildSet14(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req);
    // The value is an OSD key name.
    virtual bool BuildOsdKey(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req);
    virtual bool BuildSet18(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req);
    virtual bool BuildSet19(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req);
    virtual bool BuildQuery18(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req);
    // bank 0 for the codes 20 to 23, 1 for 24 to 27.
    virtual bool BuildGroupQuery(const CubeAddressList& addresses, uint8_t allCubes, uint8_t bank, CubeBytes& req);
    virtual bool RunGroupMap(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req, uint8_t bank);
    virtual bool BuildSet30(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req);
    virtual bool RunMap31(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req);
    virtual bool RunMap38(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req);
    virtual bool RunMap41(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req);
    // The model name of the engine code that ParseEngineCode reads; "" for a code not known.
    virtual bool ParseModelName(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual bool ParseEngineCode(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual bool ParseReply18(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    // "ON" when the answer's result byte is 0, "OFF" otherwise.
    virtual bool ParsePowerReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual bool ParseReply13(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual bool ParseItemReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual bool ParseReply902(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual bool ParseReply78(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual bool ParseReply405(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual bool ParseReply605(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values);
    virtual bool BuildAutoWhiteBalance(uint8_t& sent, CubeBytes& req);
    // index 0 to 3 within the bank.
    virtual bool ParseGroupReply(uint32_t index, uint8_t bank, const CubeBytes& reply, RESULT_STATUS& status,
        std::string& value, CHANNEL_PARAM_LIST& values);

protected:
    // Appends one frame of this family to this cube.
    void AppendFrame(CubeBytes& req, uint8_t command, const CubeFrameParams& params) const;

    CUBE_FRAME_CLASS frameClass = QOV2_FRAME_CLASS;
};
