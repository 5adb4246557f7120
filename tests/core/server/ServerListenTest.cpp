/*
 * Tests how the server opens its listening sockets and logs the outcome. One test listens twice on
 * the same loopback port and compares the success line with the failure line, which carries the
 * full status value in hex. Another writes server address lists into a scoped config file and
 * checks which endpoints come back. The last writes one loopback endpoint and checks that
 * StartListening opens that port and the next one, logs both in one debug-log call, and answers a
 * frame on each. Each test stops its dispatchers, and the broadcaster's server, so the ports are
 * released.
 */
#include "core/io/IoLayer.h"
#include "core/server/ServerEndpoints.h"
#include "core/server/ZOLTMsgBroadcaster.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "core/LoopbackClient.h"
#include "core/RecordingLog.h"
#include "core/ServerConfigScope.h"

#include <asio/ip/tcp.hpp>
#include <gtest/gtest.h>

namespace {

void WriteServerIps(const ServerConfigScope& scope, const std::vector<std::string>& items)
{
    // Each address becomes an <item> inside the SERVERIP item's serverip element, so an empty list
    // leaves that element empty.
    std::string file = "<?xml version=\"1.0\"?><serverconfig><config><item oid=\"SERVERIP\"><serverip>";
    for (const std::string& item : items)
        file += "<item>" + item + "</item>";
    WriteFileBytes(scope.File(), file + "</serverip></item></config></serverconfig>");
}

// Two neighbouring free loopback ports, the first returned.
uint16_t FreePortPair()
{
    // Tries up to 50 candidate ports and returns 0 if none had its next port free as well, which
    // the caller asserts against.
    for (int attempt = 0; attempt < 50; ++attempt) {
        const uint16_t port = FreeLoopbackPort();
        asio::io_context context;
        asio::ip::tcp::acceptor probe(context);
        std::error_code error;
        probe.open(asio::ip::tcp::v4(), error);
        probe.bind({asio::ip::make_address_v4("127.0.0.1"), static_cast<uint16_t>(port + 1)}, error);
        // The bound probe is closed when the loop body ends, so port + 1 is free again for the
        // server; port < 0xFFFF keeps port + 1 from wrapping to 0.
        if (!error && port < 0xFFFF)
            return port;
    }
    return 0;
}

} // namespace

TEST(ServerListen, TheLogLineTellsSuccessOrTheStatusOfTheFailure)
{
    ASSERT_EQ(IoLayerInit(), IoStatus(0));
    CZOLTReqDispatcher dispatcher;
    const uint16_t port = FreeLoopbackPort();
    std::ostringstream log;
    EXPECT_EQ(dispatcher.Listen("127.0.0.1", port, log), IoStatus(0));
    EXPECT_EQ(log.str(), "\nlisten(cmd) ip=127.0.0.1:" + std::to_string(port) + " success.");

    CZOLTReqDispatcher second;
    std::ostringstream inUse;
    // Module tag 0x60002 in the high half, EADDRINUSE in the low half.
    EXPECT_EQ(second.Listen("127.0.0.1", port, inUse).Value(), 0x0006000200000062u);
    EXPECT_EQ(inUse.str(), "\nlisten(cmd) ip=127.0.0.1:" + std::to_string(port) + " failed. error code=0x6000200000062");
    dispatcher.Stop();
    second.Stop();
}

TEST(ServerListen, AnyAddressEndpointsReplaceTheOthersAndNoneMeansTheDefault)
{
    struct CASE {
        std::vector<std::string> items;
        std::vector<SERVER_ENDPOINT> endpoints;
    };
    const CASE cases[] = {
        {{"10.0.0.5:9000", "0.0.0.0:7000"}, {{"0.0.0.0", 7000}}},
        {{}, {{"0.0.0.0", 8989}}},
        {{"tcp://10.0.0.6:9100/x", "10.0.0.5", "10.0.0.5"}, {{"10.0.0.5", 8989}, {"10.0.0.6", 9100}}},
    };
    for (const CASE& c : cases) {
        ServerConfigScope scope;
        WriteServerIps(scope, c.items);
        EXPECT_EQ(ReadServerEndpoints(), c.endpoints) << c.items.size();
    }
    // With no config file written at all, the same default endpoint is expected.
    ServerConfigScope withoutFile;
    EXPECT_EQ(ReadServerEndpoints(), (std::vector<SERVER_ENDPOINT>{{"0.0.0.0", 8989}}));
}

TEST(ServerListen, StartListeningOpensTheCommandAndTheEventPortAndLogsBoth)
{
    ASSERT_EQ(IoLayerInit(), IoStatus(0));
    const uint16_t port = FreePortPair();
    ASSERT_NE(port, 0);
    ServerConfigScope scope;
    WriteServerIps(scope, {"127.0.0.1:" + std::to_string(port)});
    const auto log = std::make_shared<CRecordingLog>();
    SetDebugLog(log);
    CZOLTReqDispatcher dispatcher;

    dispatcher.StartListening();
    SetDebugLog(nullptr);

    const std::string prefix = "\nlisten(cmd) ip=127.0.0.1:";
    // Both listen lines arrive in a single call on streamA, command port first and then port + 1.
    EXPECT_EQ(log->calls, std::vector<std::string>{"streamA:" + prefix + std::to_string(port) + " success." + prefix +
                              std::to_string(port + 1) + " success."});
    // Each of the two ports must accept a client and reply to a frame, which shows that both are
    // really listening.
    for (const uint16_t listening : {port, static_cast<uint16_t>(port + 1)}) {
        CLoopbackClient client(listening);
        ASSERT_TRUE(client.Send(Frame(1)));
        EXPECT_TRUE(client.Read(32)) << listening;
    }
    dispatcher.Stop();
    CZOLTMsgBroadcaster::GetInstance().CNetServer::Stop();
}
