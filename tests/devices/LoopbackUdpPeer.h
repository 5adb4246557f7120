#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A UDP device on a loopback port that takes one datagram at a time.
class LoopbackUdpPeer {
public:
    LoopbackUdpPeer();

    std::string Url() const { return "UDP://127.0.0.1:" + std::to_string(socket_.local_endpoint().port()); }

    // The next datagram, or nothing within 5 s.
    std::optional<std::vector<uint8_t>> Datagram();

private:
    asio::io_context context_;
    asio::ip::udp::socket socket_;
};
