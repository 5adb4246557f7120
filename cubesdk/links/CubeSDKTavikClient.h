#pragma once

#include "cubesdk/links/ComBase.h"

// The link of serial cubes: frames go straight to a local serial port. Every frame asked to be sent is
// recorded, whether or not it reaches the port. Replies are not read over this link; Marrow requests are
// not carried (they answer 0).
class CCubeSDKTavikClient final : public CComBase {
public:
    RESULT_STATUS Send(uint8_t portNumber, const std::vector<uint8_t>& frame, std::string_view settings) override;
    RESULT_STATUS Receive(
        uint8_t portNumber, std::vector<uint8_t>& reply, std::string_view settings, uint32_t timeoutMs) override;
    RESULT_STATUS SendAndReceive(uint8_t portNumber, const std::vector<uint8_t>& frame, uint8_t replyCount,
        std::vector<uint8_t>& reply, std::string_view settings, uint32_t timeoutMs) override;
};
