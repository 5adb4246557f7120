/*
 * Gives every link operation a default body that ignores its arguments and returns a
 * default-constructed status. A derived link overrides only the operations it carries, and the
 * rest answer without touching the reply.
 */
#include "cubesdk/links/ComBase.h"

RESULT_STATUS CComBase::Send(uint8_t, const std::vector<uint8_t>&, std::string_view)
{
    return RESULT_STATUS();
}

RESULT_STATUS CComBase::Receive(uint8_t, std::vector<uint8_t>&, std::string_view, uint32_t)
{
    return RESULT_STATUS();
}

RESULT_STATUS CComBase::SendAndReceive(
    uint8_t, const std::vector<uint8_t>&, uint8_t, std::vector<uint8_t>&, std::string_view, uint32_t)
{
    return RESULT_STATUS();
}

RESULT_STATUS CComBase::MarrowCubeRequest(uint32_t, uint16_t, const std::vector<uint8_t>&, std::vector<uint8_t>&, uint32_t)
{
    return RESULT_STATUS();
}

RESULT_STATUS CComBase::MarrowSystemRequest(uint32_t, const std::vector<uint8_t>&, CubeReplyMap&, uint32_t)
{
    return RESULT_STATUS();
}

RESULT_STATUS CComBase::MarrowBatchRequest(uint32_t, const std::vector<uint8_t>&, CubeKeyedReplyMap&, uint32_t)
{
    return RESULT_STATUS();
}
