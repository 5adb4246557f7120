#pragma once

#include <asio/ip/address_v4.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// Where a "TCP://" host ":" port or "UDP://" host ":" port URL points.
struct NET_PORT_URL {
    std::string host;
    // 0 when the URL has no port or one outside 1 to 65535.
    uint16_t port = 0;
    // 0.0.0.0 when the host is not a dotted IPv4 address.
    asio::ip::address_v4 address;

    // A port of 0 or the address 0 makes no connection.
    bool Reachable() const { return port != 0 && !address.is_unspecified(); }
};

NET_PORT_URL ReadNetPortUrl(std::string_view url);
