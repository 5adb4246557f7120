/*
 * Builds an inner Tavik client that only keeps the host and port.
 */
#include "cubesdk/links/TavikClient.h"

namespace qov2 {

std::unique_ptr<CInnerClient> CreateInnerClient(const std::string& host, int32_t port)
{
    return std::make_unique<CInnerClient>(TAVIK_CLIENT_INFO{host, port});
}

} // namespace qov2
