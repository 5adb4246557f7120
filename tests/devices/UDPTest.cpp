/*
 * Tests the UDP port against a loopback socket that reads one datagram at a time. A single Send of
 * five bytes must arrive as exactly one datagram. Send must fail on an unopened port, and on ports
 * opened with a host name, the any-address or a URL without a port.
 */
#include "devices/UDP.h"

#include <asio/ip/udp.hpp>
#include <gtest/gtest.h>

#include <poll.h>
#include <vector>

namespace {

// A UDP device on a loopback port that takes one datagram at a time.
class LoopbackUdpPeer {
public:
    // Binding to port 0 lets the system choose a free port, which Url then reports.
    LoopbackUdpPeer() : socket_(context_, asio::ip::udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)) {}

    std::string Url() const { return "UDP://127.0.0.1:" + std::to_string(socket_.local_endpoint().port()); }

    // The next datagram, or nothing within 5 s.
    std::optional<std::vector<uint8_t>> Datagram()
    {
        pollfd watched{socket_.native_handle(), POLLIN, 0};
        // poll waits up to 5000 ms; any result other than one ready descriptor, including an
        // error, counts as no datagram.
        if (poll(&watched, 1, 5000) != 1)
            return std::nullopt;
        // 65536 bytes holds any UDP payload; the vector is then cut down to the size actually
        // received.
        std::vector<uint8_t> datagram(65536);
        datagram.resize(socket_.receive(asio::buffer(datagram)));
        return datagram;
    }

private:
    asio::io_context context_;
    asio::ip::udp::socket socket_;
};

TEST(UDP, ASendIsOneDatagram)
{
    LoopbackUdpPeer peer;
    CUDP port;
    ASSERT_TRUE(port.Open(peer.Url()));
    EXPECT_EQ(port.Address(), "127.0.0.1");
    const std::vector<uint8_t> command{0x01, 0x02, 0x03, 0x04, 0x05};
    ASSERT_TRUE(port.Send(command.data(), command.size()));
    EXPECT_EQ(peer.Datagram(), command);
}

TEST(UDP, SendsNothingWithoutAReachableDestination)
{
    const uint8_t byte = 0x01;
    CUDP unopened;
    EXPECT_FALSE(unopened.Send(&byte, 1));
    // Each of these URLs opens, but a send on it must report failure; the URL is streamed so a
    // failing case names itself.
    for (const char* url : {"UDP://localhost:4001", "UDP://0.0.0.0:4001", "UDP://127.0.0.1"}) {
        CUDP port;
        EXPECT_TRUE(port.Open(url));
        EXPECT_FALSE(port.Send(&byte, 1)) << url;
    }
}

} // namespace
