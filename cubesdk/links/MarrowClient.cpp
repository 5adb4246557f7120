/*
 * Refuses each Marrow request with the same fixed status and leaves its reply untouched; the
 * serial operations fall through to the base class defaults.
 */
#include "cubesdk/links/MarrowClient.h"

#include "cubesdk/tables/CubeSdkStatus.h"

namespace {

constexpr RESULT_STATUS kNoMarrowLink(MODULE_CUBESDK, CUBESDK_NO_MARROW_LINK);

} // namespace

RESULT_STATUS CMarrowClient::MarrowCubeRequest(
    uint32_t, uint16_t, const std::vector<uint8_t>&, std::vector<uint8_t>&, uint32_t)
{
    return kNoMarrowLink;
}

RESULT_STATUS CMarrowClient::MarrowSystemRequest(uint32_t, const std::vector<uint8_t>&, CubeReplyMap&, uint32_t)
{
    return kNoMarrowLink;
}

RESULT_STATUS CMarrowClient::MarrowBatchRequest(uint32_t, const std::vector<uint8_t>&, CubeKeyedReplyMap&, uint32_t)
{
    return kNoMarrowLink;
}
