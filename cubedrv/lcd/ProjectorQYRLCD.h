#pragma once

#include "cubedrv/drivers/ProjectorQOV2.h"

struct LCD_CHANNEL_VALUES;

// LCD splicing panels of the QYR line behind the serial bridge: the QOV2 dispatch of operation codes with
// the panels' own command set. Frames carry class byte 0x00; byte 5 is 0, byte 6 is 1 for a write and 0 for
// a read, byte 7 the first value; a request for all cubes sets bit 7 of the command and still carries this
// panel's address. Answers are tagged 0x30006.
class CProjectorQYRLCD : public CProjectorQOV2 {
public:
    CProjectorQYRLCD(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel,
        const CUBE_HARDWARE_TEXTS& hardware);

    // Full-screen switch to the input; the loop map's key 0x80 remembers the sub-index last switched, so a
    // repeated switch sends nothing. Input type 8 is recorded and sends nothing.
    bool SwitchInner(uint16_t addr, uint32_t windowNumber, uint32_t subIndex, uint32_t inputType, uint8_t option,
        uint8_t& sent, CubeBytes& req) override;
    // The value is a sub-index with a recorded input; false without one.
    bool SwitchLoop(uint16_t addr, uint32_t index, uint32_t value, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    // The window's source leads through the loop map to a recorded input; false when it does not. Nothing
    // is added to the loop map.
    bool OpenWindow(uint16_t addr, CUBE_DRIVER_WND_RECORD& window, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    // Shows the default channel ("DEFAULT_CHANNEL" of the SDK configuration, read on every call).
    bool CloseWindow(uint16_t addr, uint32_t windowId, uint8_t& sent, CubeBytes& req, uint32_t& extra) override;
    bool CloseAllWindows(uint16_t addr, uint8_t& sent, CubeBytes& req, uint32_t& extra) override;
    bool BuildSynchronize(uint16_t addr, uint32_t stage, int32_t window, uint8_t mode, uint8_t& sent,
        CubeBytes& req) override;
    bool BuildLoopConfiguration(uint8_t configuration, CubeBytes& req) override;

    // The channel values are read in steps: 0x1C, then 0x1B, then 0x10 (types 3, 4) or 0x27 (type 5).
    bool BuildChannelParamQuery(uint16_t addr, uint32_t inputType, uint8_t altInput, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override;
    bool BuildChannelQueryStep(uint16_t addr, uint32_t inputType, uint8_t& sent, CubeBytes& req) override;
    bool BuildChannelQueryStep2(uint16_t addr, uint8_t& sent, CubeBytes& req) override;
    bool BuildChannelQueryStep3(uint16_t addr, uint8_t& sent, CubeBytes& req) override;
    // Decode the collected answers of the recorded input (type 9 recorded also serves 25, 41, 57 and 73)
    // into a document or a list; false for another input, a wrong length or a refused answer.
    bool ParseChannelParamList(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
        const CubeAnswerMap& answerMap, std::string& document) override;
    bool ParseChannelParam(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
        CHANNEL_PARAM_LIST& params) override;
    // Empties the request and writes the whole list in one to three frames; frameCount says how many.
    bool LoadChannelParam(uint16_t addr, uint32_t inputType, uint8_t altInput, const CHANNEL_PARAM_LIST& params,
        uint8_t& frameCount, CubeBytes& req, uint32_t& extra) override;
    // One frame with the list's values, or the automatic white balance when the list starts with
    // "AutoWhiteBalance".
    bool SetChannelParam(uint16_t addr, uint32_t inputType, uint8_t altInput, const CHANNEL_PARAM_LIST& params,
        uint8_t& sent, CubeBytes& req, uint32_t& extra) override;

    bool BuildPowerQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildInputSourceQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildInputSource(const CubeAddressList& addresses, const std::string& value, uint8_t option,
        CubeBytes& req) override;
    bool BuildItemQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    RESULT_STATUS BuildRangeQuery(uint32_t code, const CubeAddressList& addresses, uint8_t allCubes,
        CubeBytes& req) override;
    RESULT_STATUS ParseRangeReply(uint32_t code, const CubeBytes& reply, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    RESULT_STATUS RunCodeOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
        uint8_t allCubes, CubeBytes& req) override;
    RESULT_STATUS RunRangeMap(uint32_t code, const CubeOperationMap& operations, uint8_t allCubes,
        CubeBytes& req) override;
    bool BuildQuery13(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildSet13(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
    bool BuildEngineQuery(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildQuery405(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildQuery605(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildSet14(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
    // The panels' own key names ("OSDMENU_EXIT" ...), not the SDK's OSD key table.
    bool BuildOsdKey(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
    // A test-pattern name, compared without regard to case.
    bool BuildSet18(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
    // A model name of the SDK's model registry.
    bool BuildSet19(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
    bool BuildQuery18(const CubeAddressList& addresses, uint8_t allCubes, CubeBytes& req) override;
    bool BuildGroupQuery(const CubeAddressList& addresses, uint8_t allCubes, uint8_t bank, CubeBytes& req) override;
    // One entry selects a colour-temperature preset by its mode name; more entries write values.
    bool RunGroupMap(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req, uint8_t bank) override;
    bool BuildSet30(const CubeAddressList& addresses, const std::string& value, uint8_t allCubes,
        CubeBytes& req) override;
    bool RunMap31(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req) override;
    bool RunMap38(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req) override;
    // Remembers the interval (code 43) for every panel's later answers.
    bool RunMap41(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req) override;
    // Also keeps the name in the hardware info under "BoardType_Cube".
    bool ParseModelName(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    // The registered LCD model of the answer's model code.
    bool ParseEngineCode(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    bool ParseReply18(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    bool ParsePowerReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    bool ParseReply13(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    bool ParseItemReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    bool ParseReply902(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    bool ParseReply405(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    bool ParseReply605(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status, std::string& value,
        CHANNEL_PARAM_LIST& values) override;
    bool BuildAutoWhiteBalance(uint8_t& sent, CubeBytes& req) override;
    bool ParseGroupReply(uint32_t index, uint8_t bank, const CubeBytes& reply, RESULT_STATUS& status,
        std::string& value, CHANNEL_PARAM_LIST& values) override;
    // One gamma point's red, green and blue values; a map that mixes points writes under the highest one.
    virtual RESULT_STATUS RunGammaPointMap(const CubeOperationMap& operations, uint8_t allCubes, CubeBytes& req);

protected:
    // A value text written as a number: its low 8 bits.
    static uint8_t ValueByte(const std::string& value);
    // A frame to this panel: the command (bit 7 set for all cubes) and byte 6 = 1 for a write, 0 for a
    // read; the caller sets bytes 7 to 14.
    CubeFrame LcdFrame(uint8_t command, bool write, uint8_t allCubes = 0) const;
    // Sets the checksum and appends the frame.
    static void AppendLcdFrame(CubeBytes& req, CubeFrame& frame);
    // A read of the command with byte 7.
    void AppendLcdQuery(CubeBytes& req, uint8_t command, uint8_t byte7 = 0) const;
    // A write of the command with byte 7.
    void AppendLcdWrite(CubeBytes& req, uint8_t command, uint8_t byte7, uint8_t allCubes) const;

private:
    // A window frame over the whole panel (bytes 8 to 11 = 1) showing the input.
    void AppendWholePanelWindow(CubeBytes& req, uint8_t command, uint8_t input) const;
    // Codes 909 to 915: three answer frames with the panel's model, backlight, versions and running time.
    RESULT_STATUS ParsePanelInfo(uint32_t code, const CubeBytes& reply, std::string& value,
        CHANNEL_PARAM_LIST& values) const;
    // The values of the input from the collected answers, when the input recorded under the
    // alternative-input key is the one asked (or type 9 for 25, 41, 57 and 73).
    bool ReadRecordedChannel(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
        LCD_CHANNEL_VALUES& values) const;
};
