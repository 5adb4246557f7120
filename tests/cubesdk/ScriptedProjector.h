#pragma once

#include "cubedrv/drivers/Projector.h"

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

// A cube driver whose answers the test scripts and whose calls it records. The SDK treats it by its model
// text and link kind, as any driver.
class ScriptedProjector final : public CProjector {
public:
    // The hardware texts passed to the base are left empty.
    ScriptedProjector(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel)
        : CProjector(std::move(cubeName), cubeRow, cubeColumn, std::move(cubeModel), {})
    {
    }

    // Records the inner key as every driver does, then builds 15 and the code.
    bool SwitchInner(uint16_t addr, uint32_t windowNumber, uint32_t subIndex, uint32_t inputType, uint8_t option,
        uint8_t& sent, CubeBytes& req) override
    {
        // The base may write req and sent; both are overwritten just below, so only the scripted
        // 15 frame goes out.
        CProjector::SwitchInner(addr, windowNumber, subIndex, inputType, option, sent, req);
        calls.push_back("SwitchInner " + std::to_string(windowNumber) + " " + std::to_string(subIndex) + " " +
                        std::to_string(inputType));
        req = Frame(0x15, inputType);
        sent = 1;
        return true;
    }

    // readCount frames 1C and the code; item code 0x6C00.
    bool BuildChannelParamQuery(uint16_t, uint32_t inputType, uint8_t altInput, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override
    {
        calls.push_back("BuildChannelParamQuery " + std::to_string(inputType) + " " + std::to_string(altInput));
        // Frames are appended, not assigned, so any bytes already in req are kept. With readCount
        // 3, req gains 48 bytes and sent is 3.
        for (uint8_t frame = 0; frame < readCount; ++frame) {
            const CubeBytes bytes = Frame(0x1C, inputType);
            req.insert(req.end(), bytes.begin(), bytes.end());
        }
        sent = readCount;
        extra = 0x6C00;
        // The request is filled even when channelBuilt is false, so a test of a refused build
        // still sees the bytes.
        return channelBuilt;
    }

    bool BuildChannelQueryStep(uint16_t, uint32_t inputType, uint8_t& sent, CubeBytes& req) override
    {
        calls.push_back("BuildChannelQueryStep " + std::to_string(inputType));
        req = Frame(0x1B, inputType);
        sent = 1;
        // This step and the two after it share channelBuilt, so one flag fails the whole step
        // sequence.
        return channelBuilt;
    }

    bool BuildChannelQueryStep2(uint16_t, uint8_t& sent, CubeBytes& req) override
    {
        calls.push_back("BuildChannelQueryStep2");
        req = Frame(0x10, 0);
        sent = 1;
        return channelBuilt;
    }

    bool BuildChannelQueryStep3(uint16_t, uint8_t& sent, CubeBytes& req) override
    {
        calls.push_back("BuildChannelQueryStep3");
        req = Frame(0x27, 0);
        sent = 1;
        return channelBuilt;
    }

    // Built only for the names in namedQueries: 02 and the code.
    bool BuildChannelParamListQuery(const std::string& propertyName, uint16_t, uint32_t inputType, uint8_t,
        uint8_t& sent, CubeBytes& req) override
    {
        calls.push_back("BuildChannelParamListQuery " + propertyName);
        // namedQueries starts empty, so by default every named query is refused with req
        // untouched.
        if (!namedQueries.contains(propertyName))
            return false;
        req = Frame(0x02, inputType);
        sent = 1;
        return true;
    }

    // The named answers' names follow the size of the collected replies.
    bool ParseChannelParamList(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
        const CubeAnswerMap& answerMap, std::string& document) override
    {
        std::string call = "ParseChannelParamList " + std::to_string(inputType) + " " + std::to_string(altInput) +
                            " " + std::to_string(answers.size());
        // Each answer is noted as name and byte count, for example "Contrast:16" for one 16-byte
        // frame.
        for (const auto& [name, bytes] : answerMap)
            call += " " + name + ":" + std::to_string(bytes.size());
        calls.push_back(call);
        document = "<XmlParam/>";
        return channelParsed;
    }

    bool ParseChannelParam(uint32_t inputType, uint8_t altInput, const CubeBytes& answers,
        CHANNEL_PARAM_LIST& params) override
    {
        calls.push_back("ParseChannelParam " + std::to_string(inputType) + " " + std::to_string(altInput) + " " +
                        std::to_string(answers.size()));
        // The single parameter is fixed, so only the channelParsed flag and the recorded call vary
        // between tests.
        params = {{"Contrast", "50"}};
        return channelParsed;
    }

    // loadBytes, counted in whole frames; item code 0x7120.
    bool LoadChannelParam(uint16_t, uint32_t inputType, uint8_t altInput, const CHANNEL_PARAM_LIST& params,
        uint8_t& frameCount, CubeBytes& req, uint32_t& extra) override
    {
        calls.push_back("LoadChannelParam " + std::to_string(inputType) + " " + std::to_string(altInput) + " " +
                        std::to_string(params.size()));
        req = loadBytes;
        // The integer division drops a partial frame: 20 load bytes give a count of 1. The uint8_t
        // cast wraps beyond 255 frames.
        frameCount = static_cast<uint8_t>(loadBytes.size() / 16);
        extra = 0x7120;
        return loadBuilt;
    }

    // 2A and the code; item code 0x6C00.
    bool SetChannelParam(uint16_t, uint32_t inputType, uint8_t altInput, const CHANNEL_PARAM_LIST&, uint8_t& sent,
        CubeBytes& req, uint32_t& extra) override
    {
        calls.push_back("SetChannelParam " + std::to_string(inputType) + " " + std::to_string(altInput));
        req = Frame(0x2A, inputType);
        sent = 1;
        extra = 0x6C00;
        return setBuilt;
    }

    // The whole reply is the data block.
    bool ParseChannelReply(const CubeBytes& reply, uint8_t checkFrames, RESULT_STATUS& status, uint32_t& blockLength,
        uint32_t& blockStart) override
    {
        calls.push_back("ParseChannelReply " + std::to_string(reply.size()) + " " + std::to_string(checkFrames));
        status = channelReplyStatus;
        // The block is the entire reply, from offset 0 for its full size, so the caller's answers
        // are the raw reply bytes.
        blockStart = 0;
        blockLength = static_cast<uint32_t>(reply.size());
        return repliesRead;
    }

    // 3C and the configuration.
    bool BuildLoopConfiguration(uint8_t configuration, CubeBytes& req) override
    {
        calls.push_back("BuildLoopConfiguration " + std::to_string(configuration));
        req = Frame(0x3C, configuration);
        return true;
    }

    // A 16-byte frame: the command, the value's low byte, zeros.
    static CubeBytes Frame(uint8_t command, uint32_t value)
    {
        CubeBytes frame(16, 0);
        frame[0] = command;
        // Only the value's low byte is kept: input 0x1234 gives 34 in byte 1.
        frame[1] = static_cast<uint8_t>(value);
        return frame;
    }

    // B5, the address's low byte, the stage, the window's low byte and the mode.
    bool BuildSynchronize(uint16_t addr, uint32_t stage, int32_t window, uint8_t mode, uint8_t& sent,
        CubeBytes& req) override
    {
        calls.push_back("BuildSynchronize " + std::to_string(addr) + " " + std::to_string(stage) + " " +
                        std::to_string(window) + " " + std::to_string(mode));
        sent = 1;
        req = SyncFrame(addr, stage, window, mode);
        return true;
    }

    // 1A and the address's low byte; item code 0x7124.
    bool WinImageCommand(uint16_t addr, uint32_t windowId, uint32_t imageCommand, uint8_t& sent, CubeBytes& req,
        uint32_t& extra) override
    {
        calls.push_back("WinImageCommand " + std::to_string(windowId) + " " + std::to_string(imageCommand));
        sent = 1;
        req = {0x1A, static_cast<uint8_t>(addr)};
        extra = 0x7124;
        return true;
    }

    bool CheckReply(uint32_t code, const CubeBytes& reply, RESULT_STATUS& status) override
    {
        calls.push_back("CheckReply " + std::to_string(code) + " " + std::to_string(reply.size()));
        status = replyStatus;
        // The result is derived from the scripted status, so a failing replyStatus also makes the
        // check fail.
        return status.Succeeded();
    }

    bool ParseCommitReply(const CubeKeyedReplyMap& replies, CubeCommitResultMap& results) override
    {
        calls.push_back("ParseCommitReply " + std::to_string(replies.size()));
        // The scripted results replace the output whatever the replies held; only their count is
        // recorded.
        results = commitResults;
        return repliesRead;
    }

    bool ParseSyncReply(const CubeReplyMap& replies, CubeStatusMap& results) override
    {
        calls.push_back("ParseSyncReply " + std::to_string(replies.size()));
        results = syncResults;
        return repliesRead;
    }

    // C0 and the code's low byte.
    RESULT_STATUS RunOperation(uint32_t code, const CubeAddressList& addresses, const std::string& value,
        uint8_t allCubes, CubeBytes& req, uint32_t& timeoutMs) override
    {
        calls.push_back("RunOperation " + std::to_string(code) + Listed(addresses) + " " + value + " " +
                        std::to_string(allCubes));
        // The timeout is fixed at 30000 ms, whatever the code or addresses.
        timeoutMs = 30000;
        req = {0xC0, static_cast<uint8_t>(code)};
        return runStatus;
    }

    // C1 and the code's low byte.
    RESULT_STATUS BuildOperationQuery(uint32_t code, const CubeAddressList& addresses, uint8_t allCubes,
        CubeBytes& req) override
    {
        calls.push_back("BuildOperationQuery " + std::to_string(code) + Listed(addresses) + " " +
                        std::to_string(allCubes));
        req = {0xC1, static_cast<uint8_t>(code)};
        return queryStatus;
    }

    bool ParseOperationReply(uint32_t itemCode, const CubeBytes& reply, uint32_t code, RESULT_STATUS& status,
        std::string& value, CHANNEL_PARAM_LIST& values) override
    {
        calls.push_back("ParseOperationReply " + std::to_string(itemCode) + " " + std::to_string(code) + " " +
                        std::to_string(reply.size()));
        status = answerStatus;
        value = answerText;
        // A code with an entry in answerValuesByCode gets that list, and every other code gets
        // answerValues.
        const auto scripted = answerValuesByCode.find(code);
        values = scripted == answerValuesByCode.end() ? answerValues : scripted->second;
        return status.Succeeded();
    }

    bool ParseOperationReplyList(const CubeReplyMap& replies, uint32_t code, uint32_t itemCode,
        std::map<std::string, std::string>& texts, std::list<DEVICE_CMD_RESULT>& results) override
    {
        calls.push_back("ParseOperationReplyList " + std::to_string(replies.size()) + " " + std::to_string(code) +
                        " " + std::to_string(itemCode));
        texts = listTexts;
        // The results are appended to whatever the caller already gathered, while texts are
        // replaced outright.
        results.insert(results.end(), listResults.begin(), listResults.end());
        return true;
    }

    static std::string Listed(const CubeAddressList& addresses)
    {
        std::string text = " [";
        for (const uint16_t address : addresses)
            text += (text.size() > 2 ? " " : "") + std::to_string(address);
        return text + "]";
    }

    static CubeBytes SyncFrame(uint16_t addr, uint32_t stage, int32_t window, uint8_t mode)
    {
        // Each field is cut to its low byte, so window -1 becomes FF and address 0x0102 becomes
        // 02.
        return {0xB5, static_cast<uint8_t>(addr), static_cast<uint8_t>(stage), static_cast<uint8_t>(window), mode};
    }

    std::vector<std::string> calls;
    RESULT_STATUS replyStatus{MODULE_CUBESDK, 0};
    // Serves as the return value of ParseChannelReply, ParseCommitReply and ParseSyncReply alike.
    bool repliesRead = true;
    CubeCommitResultMap commitResults;
    CubeStatusMap syncResults;
    RESULT_STATUS runStatus{MODULE_CUBESDK, 0};
    RESULT_STATUS queryStatus{MODULE_CUBESDK, 0};
    RESULT_STATUS answerStatus{MODULE_CUBESDK, 0};
    std::string answerText;
    // The named values of particular operation codes, in place of answerValues.
    std::map<uint32_t, CHANNEL_PARAM_LIST> answerValuesByCode;
    CHANNEL_PARAM_LIST answerValues;
    std::map<std::string, std::string> listTexts;
    std::list<DEVICE_CMD_RESULT> listResults;
    // The number of 1C frames BuildChannelParamQuery emits and reports as sent.
    uint8_t readCount = 1;
    // Serves as the result of BuildChannelParamQuery and of all three query steps.
    bool channelBuilt = true;
    // Serves as the result of both ParseChannelParamList and ParseChannelParam.
    bool channelParsed = true;
    std::set<std::string> namedQueries;
    // Left empty, LoadChannelParam builds no bytes and reports a count of 0 frames.
    CubeBytes loadBytes;
    bool loadBuilt = true;
    bool setBuilt = true;
    // The status ParseChannelReply writes, independent of repliesRead, which decides its return
    // value.
    RESULT_STATUS channelReplyStatus{MODULE_CUBESDK, 0};
};
