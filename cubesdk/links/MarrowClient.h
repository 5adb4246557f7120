#pragma once

#include "cubesdk/links/ComBase.h"

// The link of Marrow cubes. No Marrow link is ever made in this system, so its requests are refused with
// CUBESDK_NO_MARROW_LINK and the reply stays untouched; serial operations are not carried (they answer 0).
class CMarrowClient final : public CComBase {
public:
    RESULT_STATUS MarrowCubeRequest(uint32_t systemId, uint16_t cubeAddress, const std::vector<uint8_t>& request,
        std::vector<uint8_t>& reply, uint32_t timeoutMs) override;
    RESULT_STATUS MarrowSystemRequest(
        uint32_t systemId, const std::vector<uint8_t>& request, CubeReplyMap& replies, uint32_t value) override;
    RESULT_STATUS MarrowBatchRequest(
        uint32_t systemId, const std::vector<uint8_t>& request, CubeKeyedReplyMap& replies, uint32_t value) override;
};
