#include "devices/LoopbackUdpPeer.h"

#include <poll.h>

LoopbackUdpPeer::LoopbackUdpPeer()
    : socket_(context_, asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0))
{
}

std::optional<std::vector<uint8_t>> LoopbackUdpPeer::Datagram()
{
    pollfd watched{socket_.native_handle(), POLLIN, 0};
    // Anything but one ready descriptor, whether a timeout or a poll error, gives nothing.
    if (poll(&watched, 1, 5000) != 1)
        return std::nullopt;
    // 65536 bytes holds any UDP payload, so a datagram is never cut; the vector then shrinks to
    // the size received.
    std::vector<uint8_t> datagram(65536);
    datagram.resize(socket_.receive(asio::buffer(datagram)));
    return datagram;
}
