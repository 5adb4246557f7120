/*
 * Parses a network port URL into host, port and IPv4 address, leaving port 0 or the unspecified
 * address wherever that part does not read.
 */
#include "devices/ports/NetPortUrl.h"

#include "model/helpers/UrlHelpers.h"

#include <limits>

NET_PORT_URL ReadNetPortUrl(std::string_view url)
{
    NET_PORT_URL read;
    SplitUrlHost(url, read.host);
    const int port = GetUrlPort(url, 0);
    // A port of 70000 or 0 leaves the field at 0, so Reachable answers false.
    if (port > 0 && port <= std::numeric_limits<uint16_t>::max())
        read.port = static_cast<uint16_t>(port);
    asio::error_code error;
    const asio::ip::address_v4 address = asio::ip::make_address_v4(read.host, error);
    if (!error)
        read.address = address;
    return read;
}
