#pragma once

#include "cubedrv/Projector.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// A cube driver whose answers the test scripts and whose calls it records. The SDK treats it by its model
// text and link kind, as any driver.
class ScriptedProjector final : public CProjector {
public:
    ScriptedProjector(std::string cubeName, uint8_t cubeRow, uint8_t cubeColumn, std::string cubeModel)
        : CProjector(std::move(cubeName), cubeRow, cubeColumn, std::move(cubeModel), {})
    {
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
        return status.Succeeded();
    }

    bool ParseCommitReply(const CubeKeyedReplyMap& replies, CubeCommitResultMap& results) override
    {
        calls.push_back("ParseCommitReply " + std::to_string(replies.size()));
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
        values = answerValues;
        return status.Succeeded();
    }

    bool ParseOperationReplyList(const CubeReplyMap& replies, uint32_t code, uint32_t itemCode,
        std::map<std::string, std::string>& texts, std::list<DEVICE_CMD_RESULT>& results) override
    {
        calls.push_back("ParseOperationReplyList " + std::to_string(replies.size()) + " " + std::to_string(code) +
                        " " + std::to_string(itemCode));
        texts = listTexts;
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
        return {0xB5, static_cast<uint8_t>(addr), static_cast<uint8_t>(stage), static_cast<uint8_t>(window), mode};
    }

    std::vector<std::string> calls;
    RESULT_STATUS replyStatus{MODULE_CUBESDK, 0};
    bool repliesRead = true;
    CubeCommitResultMap commitResults;
    CubeStatusMap syncResults;
    RESULT_STATUS runStatus{MODULE_CUBESDK, 0};
    RESULT_STATUS queryStatus{MODULE_CUBESDK, 0};
    RESULT_STATUS answerStatus{MODULE_CUBESDK, 0};
    std::string answerText;
    CHANNEL_PARAM_LIST answerValues;
    std::map<std::string, std::string> listTexts;
    std::list<DEVICE_CMD_RESULT> listResults;
};
