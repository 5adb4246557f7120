/*
 * Runs a real command server on a loopback port and talks to it in raw frames. A frame is a
 * 32-byte header of little-endian 32-bit words, with the request code in word 1 and the body
 * length in word 7, followed by a UTF-16LE body. The fixture starts the IO layer and a task pool
 * before listening, and stops the dispatcher after each test. The tests cover heartbeats, replies
 * that echo their request's header, frames split across reads, and limits on frame size, client
 * count and unread reply bytes. They also cover the order of large replies, the logout sent when a
 * logged-in client closes, and survival under random frames.
 */
#include "core/LoopbackClient.h"
#include "core/RecordingSink.h"
#include "core/io/IOContext.h"
#include "core/io/IoLayer.h"
#include "core/messages/ServerMessages.h"
#include "core/server/NetClients.h"
#include "core/server/RequestCodes.h"
#include "core/server/RequestFrames.h"
#include "core/server/ZOLTMsgBroadcaster.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "core/threads/TaskPool.h"

#include <gtest/gtest.h>

#include <mutex>
#include <random>
#include <regex>
#include <thread>

namespace {

// The server answers this code itself, with a fixed reply.
constexpr uint32_t kHeartbeat = 1;
constexpr uint32_t kRequestServerCreateWindow = 0x3001;
// A heartbeat's reply is a bare 32-byte header whose only non-zero word is the heartbeat code in
// word 1.
const std::string kHeartbeatReply = std::string("\0\0\0\0\1\0\0\0", 8) + std::string(24, '\0');

// A reply whose whole text the handler gives.
struct TEXT_RESULT : CMD_RESULT {
    std::string text = "<response/>";
    // Writes the text as it is, so the handler decides the reply body byte for byte, including its
    // size.
    void Serialize(std::ostream& out) const override { out << text; }
};

// A command server on a free loopback port, with a task pool, as the command port would run with one.
class RequestServer : public testing::Test {
protected:
    // The task pool is set before Listen, so requests go to it from the first connection; Listen's
    // log is printed only if it fails.
    void SetUp() override
    {
        ASSERT_EQ(IoLayerInit(), IoStatus(0));
        dispatcher.SetTaskPool(std::make_shared<CTaskPool>());
        std::ostringstream log;
        ASSERT_EQ(dispatcher.Listen("127.0.0.1", port, log), IoStatus(0)) << log.str();
    }
    void TearDown() override { dispatcher.Stop(); }

    // Polls: nothing tells the test when the server lets a connection go.
    bool WaitForClients(size_t count, std::chrono::seconds bound)
    {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (dispatcher.ClientCount() != count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Checked once more after the loop, so a count reached just as the deadline passes still
        // counts.
        return dispatcher.ClientCount() == count;
    }

    // The next frame is the reply to a request marked by word 0, so nothing unexpected came before it.
    static void ExpectMarkerReplyNext(CLoopbackClient& client, uint32_t marker)
    {
        // No handler is registered for create-window here, so the dispatcher answers it itself and
        // echoes the marker in word 0 and the code in word 1.
        ASSERT_TRUE(client.Send(Frame(kRequestServerCreateWindow, {}, marker)));
        const std::optional<REPLY_FRAME> reply = ReadFrame(client);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->words[0], marker);
        EXPECT_EQ(reply->words[1], kRequestServerCreateWindow);
    }

    CZOLTReqDispatcher dispatcher;
    // Picked when the fixture is built, before SetUp runs, so Listen has the port to bind.
    uint16_t port = FreeLoopbackPort();
};

} // namespace

TEST_F(RequestServer, HeartbeatsInOneReadGetOneFixedReply)
{
    struct CASE {
        std::string sent;
        int requests;
    };
    // Two heartbeats sent together still get one reply, and a heartbeat followed by a request gets
    // one reply each.
    const CASE cases[] = {
        {Frame(kHeartbeat), 0},
        {Frame(kHeartbeat) + Frame(kHeartbeat), 0},
        {Frame(kHeartbeat) + Frame(kRequestServerCreateWindow), 1},
    };
    for (const CASE& c : cases) {
        CLoopbackClient client(port);
        ASSERT_TRUE(client.Send(c.sent));
        // The reply may come before or after the heartbeat.
        int heartbeats = 0, replies = 0;
        // Reads until the expected number of frames has come, telling heartbeat replies from
        // request replies by their words.
        while (heartbeats + replies < 1 + c.requests) {
            const std::optional<REPLY_FRAME> frame = ReadFrame(client);
            ASSERT_TRUE(frame);
            if (frame->words == std::vector<uint32_t>{0, kHeartbeat, 0, 0, 0, 0, 0, 0})
                ++heartbeats;
            else if (frame->words[1] == kRequestServerCreateWindow)
                ++replies;
        }
        EXPECT_EQ(heartbeats, 1);
        EXPECT_EQ(replies, c.requests);
        // A marker reply arriving next shows that no extra heartbeat reply was left queued.
        ExpectMarkerReplyNext(client, 0x77);
    }
}

TEST_F(RequestServer, AReplyRepeatsTheRequestHeaderWithItsOwnLength)
{
    CLoopbackClient client(port);
    const std::string request = Frame(kRequestServerCreateWindow, Utf16Le("<request/>"), 0xA5A5A5A5);
    ASSERT_TRUE(client.Send(request));
    const std::optional<std::string> header = client.Read(32);
    ASSERT_TRUE(header);
    // The reply echoes the first 28 header bytes, marker included; only the length word in bytes
    // 28 to 31 is its own.
    EXPECT_EQ(header->substr(0, 28), request.substr(0, 28));

    // Assembles the little-endian length; the top byte is widened to uint32_t first, because
    // shifting a promoted int left by 24 could overflow it.
    const uint32_t length = static_cast<uint8_t>((*header)[28]) | static_cast<uint8_t>((*header)[29]) << 8 |
        static_cast<uint8_t>((*header)[30]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>((*header)[31])) << 24;
    const std::optional<std::string> body = client.Read(length);
    ASSERT_TRUE(body);
    std::string text;
    // Each ASCII character arrives as two bytes with a zero high byte, so the low bytes alone
    // rebuild the text.
    for (size_t i = 0; i + 1 < body->size(); i += 2) {
        EXPECT_EQ((*body)[i + 1], '\0');
        text += (*body)[i];
    }
    EXPECT_EQ(body->size(), 2 * text.size());
    const std::string time = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)";
    // With no handler, the reply is the dispatcher's own, with its status, start time and numbered
    // end time.
    EXPECT_TRUE(std::regex_match(text, std::regex("<response version=\"1\"><status>281479271682053</status><start>" +
        time + "</start><end>" + time + R"(\.\d+</end></response>)"))) << text;
}

TEST_F(RequestServer, AFrameThatHasNotFullyArrivedWaitsAndAnOddLastByteIsNotText)
{
    std::mutex mutex;
    std::vector<std::pair<std::string, size_t>> seen;
    // Handlers run on the task pool, so their records are read and written under the mutex.
    const auto calls = [&] {
        std::lock_guard lock(mutex);
        return seen.size();
    };
    dispatcher.RegisterHandler(COMMAND_GET_ZOLT_VERSION,
        [&](const ONLINE_USER_PTR&, const std::string& body, size_t length, std::unique_ptr<CMD_RESULT>& result,
            std::unique_ptr<INNER_USERLOG>&) {
            std::lock_guard lock(mutex);
            seen.emplace_back(body, length);
            result = std::make_unique<TEXT_RESULT>();
        });
    CLoopbackClient client(port);
    const std::string first = Frame(COMMAND_GET_ZOLT_VERSION, Utf16Le("x"), 1);
    // The body is three UTF-16 units plus one stray byte, seven bytes in all.
    const std::string second = Frame(COMMAND_GET_ZOLT_VERSION, Utf16Le("abc") + "!", 2);
    // Sends the first frame whole but only 20 bytes of the second, less than its 32-byte header.
    ASSERT_TRUE(client.Send(first + second.substr(0, 20)));
    std::optional<REPLY_FRAME> reply = ReadFrame(client);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->words[0], 1u);
    // The first frame is answered while the partial one waits for more bytes.
    EXPECT_EQ(calls(), 1u);

    ASSERT_TRUE(client.Send(second.substr(20)));
    reply = ReadFrame(client);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->words[0], 2u);
    ASSERT_EQ(calls(), 2u);
    std::lock_guard lock(mutex);
    // The handler gets the body as the text abc with length 3; the odd last byte is dropped.
    EXPECT_EQ(seen[1], (std::pair<std::string, size_t>{"abc", 3}));
}

TEST_F(RequestServer, AnOversizedFrameClosesOnlyItsConnection)
{
    CLoopbackClient other(port);
    CLoopbackClient oversized(port);
    std::string header = Frame(kRequestServerCreateWindow);
    // Writes a body length above the limit into bytes 28 to 31, the header's length word.
    header.replace(28, 4, "\xF0\xFF\xFF\xFF", 4);
    ASSERT_TRUE(oversized.Send(header));
    // Only the header is sent, so the server closes on the length alone.
    EXPECT_TRUE(oversized.WaitClosed());

    ASSERT_TRUE(other.Send(Frame(kHeartbeat)));
    // The other connection is untouched and still answered.
    EXPECT_EQ(other.Read(32), kHeartbeatReply);
}

TEST_F(RequestServer, TheConnectionAfterTheLimitIsClosedAtOnce)
{
    std::vector<std::unique_ptr<CLoopbackClient>> clients;
    for (size_t i = 0; i < CNetClients::kMaxClients; ++i) {
        clients.push_back(std::make_unique<CLoopbackClient>(port));
        // A connection reads only once the server holds it.
        ASSERT_TRUE(clients.back()->Send(Frame(kHeartbeat)));
        ASSERT_EQ(clients.back()->Read(32), kHeartbeatReply);
    }

    // One client over kMaxClients is closed as soon as it connects.
    CLoopbackClient refused(port);
    EXPECT_TRUE(refused.WaitClosed());
    // The limit drops only the newcomer; the last accepted client still gets its reply.
    ASSERT_TRUE(clients.back()->Send(Frame(kHeartbeat)));
    EXPECT_EQ(clients.back()->Read(32), kHeartbeatReply);
}

TEST_F(RequestServer, LargeRepliesToRequestsOfOneReadArriveWholeAndInOrder)
{
    // 1 Mi characters per reply, so each body is 2 MiB of UTF-16 and needs many socket writes.
    constexpr size_t kReplyChars = size_t{1} << 20;
    dispatcher.RegisterHandler(COMMAND_GET_ZOLT_VERSION,
        [](const ONLINE_USER_PTR&, const std::string& body, size_t, std::unique_ptr<CMD_RESULT>& result,
            std::unique_ptr<INNER_USERLOG>&) {
            auto text = std::make_unique<TEXT_RESULT>();
            text->text.assign(kReplyChars, body.at(0));
            result = std::move(text);
        });
    CLoopbackClient client(port);
    // Both requests go out in one send, so they are read together and run on the pool, yet their
    // replies must neither interleave nor swap.
    ASSERT_TRUE(client.Send(Frame(COMMAND_GET_ZOLT_VERSION, Utf16Le("a"), 1) +
        Frame(COMMAND_GET_ZOLT_VERSION, Utf16Le("b"), 2)));
    for (const char expected : {'a', 'b'}) {
        const std::optional<REPLY_FRAME> reply = ReadFrame(client);
        ASSERT_TRUE(reply);
        // Word 7 counts UTF-16 bytes, twice the characters, while ReadFrame hands back the body as
        // plain text.
        EXPECT_EQ(reply->words[7], 2 * kReplyChars);
        EXPECT_EQ(reply->body, std::string(kReplyChars, expected));
    }
}

TEST_F(RequestServer, ALoggedInConnectionThatClosesAnnouncesOneLogout)
{
    CZOLTMsgBroadcaster& broadcaster = CZOLTMsgBroadcaster::GetInstance();
    const auto sink = std::make_shared<CRecordingSink>();
    std::vector<std::vector<std::string>> logouts;
    // Keeps the fields of each logout message the sink sees and ignores all other messages.
    sink->inspect = [&](const VMSG& message) {
        if (const auto* logout = dynamic_cast<const MSG_USER_LOGOUT*>(&message)) {
            logouts.push_back({logout->userOid, logout->userName, logout->loginTime, logout->peerAddress,
                std::to_string(logout->reason)});
        }
    };
    broadcaster.SetSink(sink);
    // The broadcaster is the shared singleton, so it is started here, then stopped and emptied of
    // its sink before the test ends.
    broadcaster.Start();
    std::mutex mutex;
    ONLINE_USER_PTR loggedIn;
    dispatcher.RegisterHandler(COMMAND_USER_LOGIN,
        [&](const ONLINE_USER_PTR& login, const std::string&, size_t, std::unique_ptr<CMD_RESULT>& result,
            std::unique_ptr<INNER_USERLOG>& userLog) {
            std::lock_guard lock(mutex);
            login->oid = "KOLM_CLIENT.op";
            login->name = "op";
            loggedIn = login;
            result = std::make_unique<TEXT_RESULT>();
            userLog = std::make_unique<INNER_USERLOG>();
            userLog->status = RESULT_STATUS(MODULE_SERVER, 0);
        });

    {
        // A connection that never logs in and then closes must announce nothing, as the single
        // expected code shows.
        CLoopbackClient anonymous(port);
        ASSERT_TRUE(anonymous.Send(Frame(kHeartbeat)));
        ASSERT_TRUE(anonymous.Read(32));
    }
    CLoopbackClient client(port);
    ASSERT_TRUE(client.Send(Frame(COMMAND_USER_LOGIN)));
    ASSERT_TRUE(ReadFrame(client));
    // Read before closing, since the logout's peer address carries this port.
    const uint16_t clientPort = client.LocalPort();
    client.Close();
    // Waits for the one logout the close should cause.
    ASSERT_TRUE(sink->WaitFor(1));
    broadcaster.Stop();
    broadcaster.SetSink(nullptr);

    // The handler ran on a pool thread, so loggedIn is read under the same mutex.
    std::lock_guard lock(mutex);
    EXPECT_EQ(sink->Codes(), std::vector<uint32_t>{MESSAGE_USER_LOGOUT});
    const std::vector<std::string> expected{
        "KOLM_CLIENT.op", "op", loggedIn->logintime, "127.0.0.1:" + std::to_string(clientPort), "0"};
    EXPECT_EQ(logouts, std::vector<std::vector<std::string>>{expected});
    // The login's address is the server's local address, here the loopback one.
    EXPECT_EQ(loggedIn->address, "127.0.0.1");
}

TEST_F(RequestServer, RandomFramesBreakNothingAndHeartbeatsAreStillAnswered)
{
    // A fixed seed makes every run send the same frames.
    std::mt19937 random(20240501);
    // Lengths span zero and small sizes, 4095 and 4096, the frame body limit on either side, and
    // values near the top of 32 bits.
    const uint32_t lengths[] = {0, 1, 7, 64, 4095, 4096, 70000, kMaxFrameBodyBytes, kMaxFrameBodyBytes + 1, 0xFFFFFFE0,
        0xFFFFFFFF};
    for (int connection = 0; connection < 40; ++connection) {
        CLoopbackClient client(port);
        for (int frame = 0; frame < 8; ++frame) {
            std::string header(32, '\0');
            for (char& byte : header)
                byte = static_cast<char>(random());
            const uint32_t length = lengths[random() % std::size(lengths)];
            header.replace(28, 4, reinterpret_cast<const char*>(&length), 4);
            // About a third of the frames are heartbeats; the rest carry random codes.
            const uint32_t code = random() % 3 == 0 ? kHeartbeat : static_cast<uint32_t>(random());
            header.replace(4, 4, reinterpret_cast<const char*>(&code), 4);
            // At most 5000 body bytes are sent, so a frame with a longer length is left unfinished
            // when the client is dropped.
            std::string body(std::min<uint32_t>(length, 5000), '\0');
            for (char& byte : body)
                byte = static_cast<char>(random());
            // A failed send means the server already closed this connection, so its remaining
            // frames are skipped.
            if (!client.Send(header + body))
                break;
        }
    }
    // A fresh connection after all that must still get the normal heartbeat reply.
    CLoopbackClient probe(port);
    ASSERT_TRUE(probe.Send(Frame(kHeartbeat)));
    EXPECT_EQ(probe.Read(32), kHeartbeatReply);
}

TEST_F(RequestServer, RepliesPilingUpBehindAPeerThatDoesNotReadCloseItsConnection)
{
    dispatcher.RegisterHandler(COMMAND_GET_ZOLT_VERSION,
        [](const ONLINE_USER_PTR&, const std::string&, size_t, std::unique_ptr<CMD_RESULT>& result,
            std::unique_ptr<INNER_USERLOG>&) {
            auto text = std::make_unique<TEXT_RESULT>();
            // Each reply is 1 MiB of text, which goes out as 2 MiB of UTF-16.
            text->text.assign(size_t{1} << 20, 'r');
            result = std::move(text);
        });
    // A lower limit proves the same as the program's 64 MiB with fewer replies to make.
    const struct WaitingLimit {
        size_t program = CIOContext::MaxWaitingBytes();
        // Lowers the limit for this test; the destructor puts it back even if an assertion returns
        // early.
        WaitingLimit() { CIOContext::SetMaxWaitingBytes(size_t{4} << 20); }
        ~WaitingLimit() { CIOContext::SetMaxWaitingBytes(program); }
    } limit;
    CLoopbackClient client(port);
    // The heartbeat round trip shows the server holds the connection before the client count is
    // checked.
    ASSERT_TRUE(client.Send(Frame(kHeartbeat)));
    ASSERT_EQ(client.Read(32), kHeartbeatReply);
    ASSERT_EQ(dispatcher.ClientCount(), 1u);
    std::string requests;
    for (int i = 0; i < 16; ++i)
        requests += Frame(COMMAND_GET_ZOLT_VERSION);
    // Sends all 16 requests and then never reads, so the replies can only pile up.
    ASSERT_TRUE(client.Send(requests));
    // 32 MiB of replies, of which the socket takes only a few.
    EXPECT_TRUE(WaitForClients(0, std::chrono::seconds(120)));
}
