#include "cubesdk/links/MarrowService.h"

#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/links/MarrowMessages.h"
#include "support/FakeMarrowService.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

// The registration of system 7 with the cubes at 0-0, 0-1, 1-0 and 1-1, as it goes on the wire.
const std::vector<uint8_t> kServiceRegistrationWire{0x00, 0x00, 0x00, 0x1A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x64, 0x00, 0x65};
const std::vector<uint16_t> kMarrowCubes{0, 1, 100, 101};

class MarrowServiceTest : public testing::Test {
protected:
    void SetUp() override
    {
        previousAddress_ = MarrowServiceAddress();
        SetMarrowServiceAddress({"127.0.0.1", service_.Port()});
        CubeSdkCancelEvent().Set();
    }

    void TearDown() override
    {
        SetMarrowExchangeBound(kDefaultExchangeBound);
        SetMarrowServiceAddress(previousAddress_);
        if (socket_ >= 0)
            close(socket_);
    }

    int Connect()
    {
        EXPECT_TRUE(ConnectMarrowMsgPort("127.0.0.1", socket_));
        return socket_;
    }

    // The service answers well within the default exchange bound, on a busy machine too.
    static constexpr milliseconds kDefaultExchangeBound{5000};

    FakeMarrowService service_;
    int socket_ = -1;

private:
    MARROW_SERVICE_ADDRESS previousAddress_;
};

TEST_F(MarrowServiceTest, RegistrationPutsTheCubesOnTheWireAndReadsTheStatus)
{
    EXPECT_TRUE(RegisterMarrowCubes(Connect(), 7, kMarrowCubes));
    EXPECT_EQ(service_.Frames(), std::vector<std::vector<uint8_t>>{kServiceRegistrationWire});
    service_.SetReply(MARROW_FAKE_REPLY::Status(5));
    EXPECT_FALSE(RegisterMarrowCubes(socket_, 7, kMarrowCubes));
}

struct ReplyCase {
    const char* name;
    MARROW_FAKE_REPLY reply;
    bool registered;
};

void PrintTo(const ReplyCase& c, std::ostream* out)
{
    *out << c.name;
}

class MarrowReplies : public MarrowServiceTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(MarrowReplies, DecideTheRegistration)
{
    service_.SetReply(GetParam().reply);
    EXPECT_EQ(RegisterMarrowCubes(Connect(), 7, kMarrowCubes), GetParam().registered);
}

INSTANTIATE_TEST_SUITE_P(Replies, MarrowReplies,
    testing::Values(ReplyCase{"StatusZero", MARROW_FAKE_REPLY::Status(0), true},
        ReplyCase{"OtherStatus", MARROW_FAKE_REPLY::Status(0x80000000), false},
        ReplyCase{"LengthZero", MARROW_FAKE_REPLY::Wire({0, 0, 0, 0}), false},
        ReplyCase{"ThreeByteBody", MARROW_FAKE_REPLY::Wire({0, 0, 0, 3, 0, 0, 0}), false},
        ReplyCase{"SplitOverThreeWrites", MARROW_FAKE_REPLY::Split({0, 0, 0, 4, 0, 0, 0, 0}, 3), true},
        ReplyCase{"Close", MARROW_FAKE_REPLY::Close(), false}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(MarrowServiceTest, ASilentServiceIsLeftAfterTheExchangeBoundNotTheDefault)
{
    service_.SetReply(MARROW_FAKE_REPLY::Silence());
    EXPECT_EQ(SetMarrowExchangeBound(milliseconds(300)), kDefaultExchangeBound);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RegisterMarrowCubes(Connect(), 7, kMarrowCubes));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, milliseconds(300));
    // Under the default bound the receive, which begins after our start, would wait out all of it.
    EXPECT_LT(waited, kDefaultExchangeBound);
}

TEST_F(MarrowServiceTest, AReplyLengthBeyondTheLimitFailsWithoutReadingOn)
{
    service_.SetReply(MARROW_FAKE_REPLY::Wire({0x00, 0x50, 0x00, 0x00, 0xAB, 0xCD, 0xEF, 0x01}));
    EXPECT_FALSE(RegisterMarrowCubes(Connect(), 7, kMarrowCubes));
    pollfd watched{socket_, POLLIN, 0};
    ASSERT_EQ(poll(&watched, 1, 5000), 1);
    uint8_t left[8] = {};
    EXPECT_EQ(recv(socket_, left, sizeof left, MSG_PEEK | MSG_DONTWAIT), 4);
    EXPECT_EQ(left[0], 0xAB);
}

TEST_F(MarrowServiceTest, SendsToAClosedConnectionFailWithoutASignal)
{
    service_.SetReply(MARROW_FAKE_REPLY::Close());
    EXPECT_FALSE(RegisterMarrowCubes(Connect(), 7, kMarrowCubes));
    ASSERT_TRUE(service_.WaitForClosedConnections(1));
    bool failed = false;
    for (int attempt = 0; attempt < 100 && !failed; ++attempt)
        failed = !SendMarrowMessage(kServiceRegistrationWire, socket_);
    EXPECT_TRUE(failed);
}

// Tries the connect that many times, each expected to fail; the time they took together.
std::chrono::steady_clock::duration FailedConnects(int attempts)
{
    const auto start = std::chrono::steady_clock::now();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        int socket = 12345;
        EXPECT_FALSE(ConnectMarrowMsgPort("127.0.0.1", socket));
        EXPECT_EQ(socket, -1);
    }
    return std::chrono::steady_clock::now() - start;
}

// Connects that waited out their 200 ms for the service would take at least 10 s, twice the bound; refused ones
// take a few milliseconds each, cancelled ones the 10 ms look at the event.
constexpr int kFailedConnects = 50;
constexpr milliseconds kFailedConnectsBound{kFailedConnects * 100};

TEST_F(MarrowServiceTest, ConnectToAPortThatRefusesGivesUpQuickly)
{
    service_.Refuse();
    EXPECT_LT(FailedConnects(kFailedConnects), kFailedConnectsBound);
}

TEST_F(MarrowServiceTest, ConnectGivesUpAtOnceWhileTheSdkStops)
{
    CubeSdkCancelEvent().Reset();
    // Only the 10 ms look at the event each time, not the 200 ms wait for the service.
    EXPECT_LT(FailedConnects(kFailedConnects), kFailedConnectsBound);

    CubeSdkCancelEvent().Set();
    ASSERT_TRUE(ConnectMarrowMsgPort("127.0.0.1", socket_));
    EXPECT_EQ(fcntl(socket_, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_TRUE(RegisterMarrowCubes(socket_, 7, kMarrowCubes));
    // The registration was answered, so a connection made while the event was reset would be counted by now.
    EXPECT_EQ(service_.OpenedConnections(), 1);
}

TEST_F(MarrowServiceTest, AHostThatIsNoAddressIsRefused)
{
    socket_ = 12345;
    EXPECT_FALSE(ConnectMarrowMsgPort("cube-service", socket_));
    EXPECT_EQ(socket_, -1);
}

TEST(MarrowMessages, BigEndianReadsAdvanceAndRefuseShortInput)
{
    const uint8_t bytes[] = {0x12, 0x34, 0x56, 0x78, 0x9A};
    const uint8_t* position = bytes;
    EXPECT_EQ(ReadBigEndianU32(position, bytes + 5), 0x12345678u);
    EXPECT_THROW(ReadBigEndianU16(position, bytes + 5), std::out_of_range);
    position = bytes + 2;
    try {
        ReadBigEndianU32(position, bytes + 5);
        FAIL() << "three bytes were read as a u32";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "protocol_parse failed");
    }
    EXPECT_EQ(position, bytes + 2);
    EXPECT_EQ(ReadBigEndianU16(position, bytes + 5), 0x5678u);
}

TEST(MarrowMessages, CubeCommandsCarryTheirTimeOutAndPayload)
{
    EXPECT_EQ(MakeMarrowCubeCommand(7, 101, 30000, {0xAA, 0x88}),
        (std::vector<uint8_t>{0, 0, 0, 7, 0, 101, 0, 0, 0, 12, 0, 0, 0x75, 0x30, 0, 0, 0, 2, 0xAA, 0x88}));
    // Their builders answer as the service entries expect, though no link ever sends what they build.
    std::string text = "kept";
    EXPECT_EQ(BuildMarrowCubeCommand(7, 101, 30000, {0xAA}), 4);
    EXPECT_EQ(BuildMarrowQuery(), 4);
    EXPECT_EQ(BuildMarrowSystemList(), -1);
    EXPECT_EQ(MarrowQuerySystem(7, text), -1);
    EXPECT_EQ(text, "kept");
}

} // namespace
