/*
 * Tests the socket I/O layer against real loopback connections. The fixture listens on a free port
 * with a CRecordingListener, whose connections record each read, connect and close so tests can
 * wait on them. Other tests drive the read path of a request connection directly with a CIOBuffer,
 * to check how much is copied while frames arrive in small reads. Outgoing connects are checked
 * too, including retries against a refusing port.
 */
#include "core/io/IoLayer.h"
#include "core/server/NetClients.h"
#include "core/server/RemoteClient.h"
#include "core/server/RequestCodes.h"
#include "core/LoopbackClient.h"
#include "RecordingSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

class IoLayer : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(IoLayerInit(), IoStatus(0));
        // Each test listens on a fresh free port so runs do not collide.
        port = FreeLoopbackPort();
        ASSERT_EQ(SocketListen(*listener, port, "127.0.0.1"), IoStatus(0));
    }
    void TearDown() override { listener->Context().CloseHandle(); }

    CRefPtr<CRecordingListener> listener = CRefPtr<CRecordingListener>::Adopt(new CRecordingListener);
    uint16_t port = 0;
};

} // namespace

TEST(IoLayerInit, ASecondCallAnswersSuccessToo)
{
    // A repeated init returns the same status value as the first.
    EXPECT_EQ(IoLayerInit().Value(), 1688854155231232u);
    EXPECT_EQ(IoLayerInit().Value(), 1688854155231232u);
}

TEST_F(IoLayer, UnconsumedBytesAreCarriedIntoTheNextBuffer)
{
    CLoopbackClient client(port);
    ASSERT_TRUE(client.Connected());
    const CRefPtr<CRecordingConnection> connection = listener->WaitForConnection();
    ASSERT_TRUE(connection);
    ASSERT_TRUE(client.Send("0123456789"));
    ASSERT_TRUE(connection->WaitUntil([&] { return connection->reads.size() == 1; }));
    ASSERT_TRUE(client.Send("A"));
    ASSERT_TRUE(connection->WaitUntil([&] { return connection->reads.size() == 2; }));

    std::lock_guard lock(connection->mutex);
    EXPECT_EQ(connection->reads[0].bytes, "0123456789");
    EXPECT_EQ(connection->reads[0].capacity, 4096u);
    // The second read still holds the ten unconsumed bytes plus A. Its capacity is 4096 + 10 =
    // 4106: the carried bytes stay and a full 4096 bytes of read space follow them.
    EXPECT_EQ(connection->reads[1].bytes, "0123456789A");
    EXPECT_EQ(connection->reads[1].capacity, 4106u);
    EXPECT_EQ(connection->connected, 1);
}

// Two frames of 1 MiB arriving one TCP segment (1448 bytes) at a time, the second starting inside a read: each
// read's bytes go into the connection's buffer where the socket would put them, then through the read path of a
// request connection, which consumes a frame once it is whole.
TEST(IoReadPath, FramesArrivingInSmallReadsAreCopiedAFewTimesAtMostAndTheBufferShrinksAfterwards)
{
    const auto client = CRefPtr<CRemoteClient>::Adopt(
        new CRemoteClient("127.0.0.1:1", std::make_shared<CNetClients>(), {}, nullptr));
    // The payload is 32 bytes short of 1 MiB.
    const std::string frame = Frame(COMMAND_GET_ZOLT_VERSION, std::string((size_t{1} << 20) - 32, 'x'));
    const std::string stream = frame + frame;
    const auto buffer = CRefPtr<CIOBuffer>::Adopt(new CIOBuffer);
    uint64_t copiedForTheFirst = 0;
    for (size_t offset = 0; offset < stream.size(); offset += 1448) {
        const size_t bytes = std::min<size_t>(1448, stream.size() - offset);
        ASSERT_GE(buffer->FreeBytes(), bytes);
        std::memcpy(buffer->FreeSpace(), stream.data() + offset, bytes);
        TakeReadBytes(*client, *buffer, bytes);
        // Sampled while the offset is still within the first frame, so it ends as the copy count
        // up to the read that completes that frame.
        if (offset < frame.size())
            copiedForTheFirst = buffer->CopiedBytes();
    }

    EXPECT_EQ(buffer->Size(), 0u) << "both frames were consumed";
    // At most 8 MiB may be copied for the first frame and 16 MiB for both, eight bytes copied per
    // frame byte, across roughly 725 reads of 1448 bytes per frame.
    EXPECT_LE(copiedForTheFirst, uint64_t{8} << 20);
    EXPECT_LE(buffer->CopiedBytes(), uint64_t{16} << 20);
    // Once both frames are consumed, the capacity returns to the base read space.
    EXPECT_EQ(buffer->Capacity(), CIOBuffer::kReadSpace);
}

TEST_F(IoLayer, APeerThatClosesEndsTheConnectionOnceWithoutAnotherRead)
{
    CLoopbackClient client(port);
    const CRefPtr<CRecordingConnection> connection = listener->WaitForConnection();
    ASSERT_TRUE(connection);
    ASSERT_TRUE(client.Send("bytes"));
    ASSERT_TRUE(connection->WaitUntil([&] { return connection->reads.size() == 1; }));
    client.Close();
    ASSERT_TRUE(connection->WaitUntil([&] { return connection->closed == 1; }));

    // A second close of the connection reports nothing more.
    connection->Close();
    std::lock_guard lock(connection->mutex);
    EXPECT_EQ(connection->closed, 1);
    EXPECT_EQ(connection->reads.size(), 1u);
    // The context's socket is closed after the peer's close.
    EXPECT_FALSE(connection->Context().IsOpen());
}

TEST_F(IoLayer, AConnectReadsFromItsPeerAndARefusedOneEndsAfterItsAttempts)
{
    const auto connecting = CRefPtr<CRecordingConnection>::Adopt(new CRecordingConnection);
    // Posting the connect answers 0; the connect itself completes later and is awaited below.
    ASSERT_EQ(PostConnect(*connecting, {asio::ip::make_address_v4("127.0.0.1"), port}), IoStatus(0));
    ASSERT_TRUE(connecting->WaitUntil([&] { return connecting->connected == 1; }));
    const CRefPtr<CRecordingConnection> accepted = listener->WaitForConnection();
    ASSERT_TRUE(accepted);
    // The listener hears of the connection before the layer gives it its socket and says it is connected.
    ASSERT_TRUE(accepted->WaitUntil([&] { return accepted->connected == 1; }));
    // The accepted side writes the heartbeat buffer, which arrives at the connecting side as one
    // read of 32 bytes.
    ASSERT_EQ(accepted->Context().Write(CHeartBuffer::Instance()), IoStatus(0));
    ASSERT_TRUE(connecting->WaitUntil([&] { return connecting->reads.size() == 1; }));
    {
        std::lock_guard lock(connecting->mutex);
        EXPECT_EQ(connecting->reads[0].bytes.size(), 32u);
    }
    connecting->Close();

    const CRefusingLoopbackPort refusing;
    const auto refused = CRefPtr<CRecordingConnection>::Adopt(new CRecordingConnection);
    // Three attempts 1 ms apart against a port that refuses. Afterwards the connection closes once
    // and never reports connected.
    ASSERT_EQ(PostConnect(*refused, {asio::ip::make_address_v4("127.0.0.1"), refusing.Port()},
                  CONNECT_RETRY{3, std::chrono::milliseconds(1)}),
        IoStatus(0));
    ASSERT_TRUE(refused->WaitUntil([&] { return refused->closed == 1; }));
    EXPECT_EQ(refused->connected, 0);
}
