#pragma once

#include "cubedrv/frames/CubeDriverTypes.h"
#include "platform/ResultStatus.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The link through which a cube wall reaches its cubes: serial frames to a local port, or requests to the
// Marrow cube-management service. Operations in slot order. An operation that a link does not carry
// answers 0 (tag 0, code 0) and does nothing. Replies of the Marrow system and batch requests come back per cube
// (for a batch per key and cube), as the drivers read them.
class CComBase {
public:
    virtual ~CComBase() = default;

    virtual RESULT_STATUS Send(uint8_t portNumber, const std::vector<uint8_t>& frame, std::string_view settings);
    virtual RESULT_STATUS Receive(
        uint8_t portNumber, std::vector<uint8_t>& reply, std::string_view settings, uint32_t timeoutMs);
    virtual RESULT_STATUS SendAndReceive(uint8_t portNumber, const std::vector<uint8_t>& frame, uint8_t replyCount,
        std::vector<uint8_t>& reply, std::string_view settings, uint32_t timeoutMs);
    virtual RESULT_STATUS MarrowCubeRequest(uint32_t systemId, uint16_t cubeAddress,
        const std::vector<uint8_t>& request, std::vector<uint8_t>& reply, uint32_t timeoutMs);
    virtual RESULT_STATUS MarrowSystemRequest(
        uint32_t systemId, const std::vector<uint8_t>& request, CubeReplyMap& replies, uint32_t value);
    virtual RESULT_STATUS MarrowBatchRequest(
        uint32_t systemId, const std::vector<uint8_t>& request, CubeKeyedReplyMap& replies, uint32_t value);

protected:
    CComBase() = default;
};
