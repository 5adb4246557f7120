/*
 * Exercises CTCP against a loopback TCP peer, with a fake clock that records pauses instead of
 * sleeping. WatchedTCP overrides WritePiece to log each piece's size and fail a set number of
 * writes with a chosen error. The tests cover connecting, splitting sends into pieces,
 * reconnecting after a failure and retrying a busy socket. They also cover giving up on refusals,
 * offline mode and unusable URLs.
 */
#include "devices/ports/TCP.h"

#include "devices/host/ControllerOffline.h"
#include "devices/LoopbackTcpPeer.h"
#include "support/FakeClock.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Bytes 0, 1, 2 and so on, wrapping past 255, so that a comparison at the peer catches lost or
// reordered bytes.
std::vector<uint8_t> Counting(size_t size)
{
    std::vector<uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    return bytes;
}

bool SendAll(CCommBase& port, const std::vector<uint8_t>& bytes)
{
    return port.Send(bytes.data(), bytes.size());
}

// Records the size of every write on the socket; the first `busy` writes answer `busyError` instead.
class WatchedTCP final : public CTCP {
public:
    std::vector<size_t> writes;
    // Each of these failing writes is still recorded in writes before it fails.
    int busy = 0;
    asio::error_code busyError = asio::error::would_block;

protected:
    size_t WritePiece(std::span<const uint8_t> piece, asio::error_code& error) override
    {
        writes.push_back(piece.size());
        // A busy write fails before the base class is called, so it reports 0 bytes and puts
        // nothing on the socket.
        if (busy > 0) {
            --busy;
            error = busyError;
            return 0;
        }
        return CTCP::WritePiece(piece, error);
    }
};

class ScopedOffline {
public:
    // Makes every offline check report true, and puts the previous check back on destruction so
    // that later tests can connect again.
    ScopedOffline() : previous_(SetControllerOfflineTest([] { return true; })) {}
    ~ScopedOffline() { SetControllerOfflineTest(previous_); }

private:
    CONTROLLER_OFFLINE_TEST previous_;
};

TEST(TCP, OpensOneConnectionAndSendsInPiecesOfAtMost4096)
{
    LoopbackTcpPeer peer;
    WatchedTCP port;
    ASSERT_TRUE(port.Open(peer.Url()));
    EXPECT_EQ(port.Address(), "127.0.0.1");
    // A second Open while already connected returns false and makes no new connection; Accepted
    // stays 1.
    EXPECT_FALSE(port.Open(peer.Url()));

    const std::vector<uint8_t> bytes = Counting(10000);
    ASSERT_TRUE(SendAll(port, bytes));
    // 10000 bytes split as 4096 + 4096 + 1808.
    EXPECT_EQ(port.writes, (std::vector<size_t>{4096, 4096, 1808}));
    ASSERT_TRUE(peer.WaitForBytes(0, bytes.size()));
    EXPECT_EQ(peer.Received(0), bytes);
    EXPECT_EQ(peer.Accepted(), 1u);
}

TEST(TCP, AFailedSendClosesTheConnectionAndTheNextSendConnectsAnew)
{
    LoopbackTcpPeer peer;
    CTCP port;
    ASSERT_TRUE(port.Open(peer.Url()));
    const std::vector<uint8_t> bytes = Counting(16);
    ASSERT_TRUE(SendAll(port, bytes));
    ASSERT_TRUE(peer.WaitForBytes(0, bytes.size()));
    peer.CloseConnections();

    bool failed = false;
    // The first send after the peer's close may still be taken; the reset it draws fails a later one
    // (which raises no SIGPIPE, or the test would end here).
    for (int attempt = 0; attempt < 100 && !failed; ++attempt)
        failed = !SendAll(port, bytes);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(port.Connected());
    // The failed send drops the connection and leaves this reason.
    EXPECT_EQ(port.Failure(), peer.Url() + " did not take the command.");

    // The next send reconnects by itself and clears the reason; its bytes arrive on the peer's
    // second connection, index 1.
    ASSERT_TRUE(SendAll(port, bytes));
    EXPECT_TRUE(port.Connected());
    EXPECT_EQ(port.Failure(), "");
    ASSERT_TRUE(peer.WaitForBytes(1, bytes.size()));
    EXPECT_EQ(peer.Received(1), bytes);
    EXPECT_EQ(peer.Accepted(), 2u);
}

TEST(TCP, ABusySocketIsTriedAgainEvery100MsUpTo50Times)
{
    LoopbackTcpPeer peer;
    const std::vector<uint8_t> bytes = Counting(100);
    // Both would_block and no_buffer_space count as busy and are retried.
    for (const asio::error_code busyError : {asio::error_code(asio::error::would_block),
             asio::error_code(asio::error::no_buffer_space)}) {
        FakeClock clock;
        WatchedTCP port;
        port.busyError = busyError;
        port.busy = 50;
        ASSERT_TRUE(port.Open(peer.Url()));
        EXPECT_TRUE(SendAll(port, bytes)) << busyError.message();
        EXPECT_EQ(clock.Sleeps(), std::vector<std::chrono::milliseconds>(50, 100ms));
        // 50 busy writes give 50 pauses of 100 ms; the 51st write succeeds, and each try resends
        // all 100 bytes.
        EXPECT_EQ(port.writes, std::vector<size_t>(51, bytes.size()));
    }
    // Each port in the loop made its own connection, so the second port's bytes are on connection
    // 1.
    ASSERT_TRUE(peer.WaitForBytes(1, bytes.size()));

    FakeClock clock;
    WatchedTCP port;
    // One more busy write than the limit allows: after 50 pauses the send fails and the connection
    // is closed.
    port.busy = 51;
    ASSERT_TRUE(port.Open(peer.Url()));
    EXPECT_FALSE(SendAll(port, bytes));
    EXPECT_EQ(clock.Sleeps().size(), 50u);
    EXPECT_FALSE(port.Connected());
}

// A peer that takes a piece now and then gets 50 pauses in one request in all, not 50 after each piece it took; the
// next request has 50 again.
TEST(TCP, OneRequestPausesForABusyPeer50TimesInAll)
{
    LoopbackTcpPeer peer;
    FakeClock clock;
    WatchedTCP port;
    ASSERT_TRUE(port.Open(peer.Url()));
    // BeginRequest resets the pause budget. The first send uses 30 pauses, the second has 20 left
    // and fails, and the next request adds 30 more, giving 80.
    port.BeginRequest();
    port.busy = 30;
    EXPECT_TRUE(SendAll(port, Counting(10)));
    port.busy = 30;
    EXPECT_FALSE(SendAll(port, Counting(10)));
    EXPECT_EQ(clock.Sleeps().size(), 50u);
    EXPECT_EQ(port.Failure(), peer.Url() + " did not take the command.");

    port.BeginRequest();
    port.busy = 30;
    EXPECT_TRUE(SendAll(port, Counting(10)));
    EXPECT_EQ(clock.Sleeps().size(), 80u);
}

TEST(TCP, AnotherFailureGivesUpAtOnce)
{
    LoopbackTcpPeer peer;
    FakeClock clock;
    WatchedTCP port;
    port.busy = 1;
    // A reset is not a busy error, so the send fails at once without pausing.
    port.busyError = asio::error::connection_reset;
    ASSERT_TRUE(port.Open(peer.Url()));
    EXPECT_FALSE(SendAll(port, Counting(10)));
    EXPECT_TRUE(clock.Sleeps().empty());
    EXPECT_FALSE(port.Connected());
}

TEST(TCP, APortWithoutListenerAnswersFalseAtOnce)
{
    CTCP port;
    const std::string url = "TCP://127.0.0.1:" + std::to_string(UnusedLoopbackPort());
    // Opens or sends that waited out the 2 s connect bound would take at least 10 s, twice the bound; the refusal
    // ends each of them at once.
    constexpr int kRounds = 5;
    const auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round) {
        EXPECT_FALSE(port.Open(url));
        EXPECT_FALSE(SendAll(port, Counting(4)));
    }
    EXPECT_EQ(port.Failure(), url + " cannot be connected.");
    // A refused connection must return quickly; five rounds stay under 5 s.
    EXPECT_LT(std::chrono::steady_clock::now() - started, kRounds * 1s);
    EXPECT_FALSE(port.Connected());
}

TEST(TCP, OfflineMakesNoConnection)
{
    LoopbackTcpPeer peer;
    CTCP port;
    {
        ScopedOffline offline;
        // While offline, Open fails, but the URL is remembered: after the scope ends, a plain Send
        // connects to it.
        EXPECT_FALSE(port.Open(peer.Url()));
        EXPECT_FALSE(SendAll(port, Counting(4)));
        EXPECT_FALSE(port.Connected());
    }
    EXPECT_TRUE(SendAll(port, Counting(4)));
    ASSERT_TRUE(peer.WaitForBytes(0, 4));
    EXPECT_EQ(peer.Accepted(), 1u);
}

class UnreachableTCP : public testing::TestWithParam<const char*> {};

TEST_P(UnreachableTCP, ConnectsNowhere)
{
    CTCP port;
    EXPECT_FALSE(port.Open(GetParam()));
    EXPECT_FALSE(SendAll(port, Counting(4)));
    EXPECT_FALSE(port.Connected());
    EXPECT_EQ(port.Failure(), std::string(GetParam()) + " is not a usable address.");
}

INSTANTIATE_TEST_SUITE_P(Urls, UnreachableTCP,
    testing::Values("TCP://localhost:4001", "TCP://0.0.0.0:4001", "TCP://127.0.0.1", "TCP://127.0.0.1:0",
        "TCP://127.0.0.1:70000", "TCP://127.1:4001"));

TEST(TCP, AnUnreachableUrlKeepsTheConnectionOfTheLastGoodOne)
{
    LoopbackTcpPeer peer;
    CTCP port;
    ASSERT_TRUE(port.Open(peer.Url()));
    // Address reports the rejected URL's host, yet the existing connection stays, and Send still
    // reaches the first peer.
    EXPECT_FALSE(port.Open("TCP://localhost:4001"));
    EXPECT_EQ(port.Address(), "localhost");
    EXPECT_TRUE(SendAll(port, Counting(4)));
    ASSERT_TRUE(peer.WaitForBytes(0, 4));
    EXPECT_EQ(peer.Accepted(), 1u);
}

} // namespace
