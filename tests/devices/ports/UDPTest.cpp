/*
 * Checks that CUDP turns each Send into exactly one datagram for a loopback peer. It also checks
 * that, with no usable destination, Send sends nothing, returns false and names the URL in its
 * failure.
 */
#include "devices/ports/UDP.h"
#include "devices/LoopbackUdpPeer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
    for (const char* url : {"UDP://localhost:4001", "UDP://0.0.0.0:4001", "UDP://127.0.0.1"}) {
        CUDP port;
        // Open accepts these URLs; the refusal comes only at Send.
        EXPECT_TRUE(port.Open(url));
        EXPECT_FALSE(port.Send(&byte, 1)) << url;
        EXPECT_EQ(port.Failure(), std::string(url) + " is not a usable address.");
    }
}

} // namespace
