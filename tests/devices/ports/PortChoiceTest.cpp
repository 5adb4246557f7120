#include "devices/ports/PortChoice.h"

#include "devices/ports/TCP.h"
#include "devices/ports/Tavik.h"
#include "devices/ports/UDP.h"
#include "support/PtySerialPeer.h"

#include <gtest/gtest.h>

namespace {

using PARAMETERS = std::map<std::string, std::string>;

// One parameter map and the URL it should give, or nullopt when no port can be built from it.
struct URL_CASE {
    PARAMETERS parameters;
    std::optional<std::string> url;
};

class BuildPortUrlCases : public testing::TestWithParam<URL_CASE> {};

TEST_P(BuildPortUrlCases, PicksTcpBeforeUdpBeforeSerial)
{
    EXPECT_EQ(BuildPortUrl(GetParam().parameters), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(Parameters, BuildPortUrlCases,
    testing::Values(URL_CASE{{{"S.IPAddr", "192.168.1.5"}, {"S.NetPort", "4001"}}, "TCP://192.168.1.5:4001"},
        URL_CASE{{{"S.IPAddr", "0.0.0.0"}, {"S.NetPort", "1"}, {"S.UIPAddr", "10.0.0.2"}, {"S.UNetPort", "9"}},
            "UDP://10.0.0.2:9"},
        URL_CASE{{{"S.IPAddr", "0.0.0.0"}, {"S.SerialPort", "COM2"}, {"S.BauRate", "9600"}},
            "Tavik://0.0.0.0/COM=2&setting=9600"},
        URL_CASE{{{"S.IPAddr", "10.0.0.1"}, {"S.UIPAddr", "10.0.0.2"}, {"S.UNetPort", "9"}}, "UDP://10.0.0.2:9"},
        URL_CASE{{{"S.UIPAddr", "0.0.0.0"}, {"S.UNetPort", "9"}, {"S.SerialPort", "/dev/COM12"},
                     {"S.BauRate", "19200,E,7,1"}},
            "Tavik://0.0.0.0/COM=12&setting=19200,E,7,1"},
        URL_CASE{{{"S.SerialPort", "com3"}, {"S.BauRate", "9600"}}, "Tavik://0.0.0.0/COM=com3&setting=9600"},
        URL_CASE{{{"S.SerialPort", "COM2"}}, std::nullopt}, URL_CASE{{{"S.IPAddr", "0.0.0.0"}}, std::nullopt},
        URL_CASE{{}, std::nullopt}));

// The peer stands for COM7, and the port starts out as a TCP object so that the first select must
// replace it.
TEST(SelectPort, MakesThePortTheSchemeNeedsAndKeepsOneOfThatKind)
{
    PtySerialPeer peer(7);
    std::unique_ptr<CCommBase> port = std::make_unique<CTCP>();

    EXPECT_TRUE(SelectPort(port, "tavik://0.0.0.0/COM=7&SETTING=9600,N,8,1"));
    const CCommBase* serial = port.get();
    ASSERT_NE(dynamic_cast<const CTavik*>(serial), nullptr);
    // Opening the serial line takes one descriptor on the device.
    EXPECT_EQ(peer.DeviceDescriptors(), 1);

    EXPECT_TRUE(SelectPort(port, "Tavik://127.0.0.1/COM=7&SETTING=9600,N,8,1"));
    // Another Tavik URL keeps the same object even though its host differs, and an unknown scheme
    // leaves it in place.
    EXPECT_EQ(port.get(), serial);
    SelectPort(port, "FOO://x");
    EXPECT_EQ(port.get(), serial);

    SelectPort(port, "udp://127.0.0.1:9");
    EXPECT_NE(dynamic_cast<const CUDP*>(port.get()), nullptr);
    // Replacing the Tavik object with a UDP one releases the serial line.
    EXPECT_EQ(peer.DeviceDescriptors(), 0);
    SelectPort(port, "Tcp://0.0.0.0:9");
    EXPECT_NE(dynamic_cast<const CTCP*>(port.get()), nullptr);
}

TEST(SelectPort, AnUnknownSchemeMakesNoPort)
{
    std::unique_ptr<CCommBase> port;
    // With no port held, an unknown scheme returns false and leaves the pointer null.
    EXPECT_FALSE(SelectPort(port, "FOO://x"));
    EXPECT_EQ(port, nullptr);
}

} // namespace
