/*
 * Tests three things. MakeServiceAddress splits a service URL into kind, host, port, COM number,
 * line settings, system id, message port and a present mask. GetUrlParameter extracts one
 * parameter's value. The model-family checks test names against the SDK model registry. Each
 * address case holds a full expected record, compared field by field under a trace of its URL.
 */
#include "cubesdk/links/CubeServiceAddress.h"

#include "cubedrv/frames/CubeModelFamily.h"
#include "cubesdk/walls/CubeWallTest.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase {
    const char* url;
    int32_t kind;
    const char* host;
    uint16_t port;
    uint8_t comNumber;
    const char* settings;
    int32_t systemId;
    uint16_t messagePort;
    uint8_t present;
};

TEST(ServiceAddress, ParsesSchemeAuthorityAndParametersOfEitherService)
{
    // The cases cover the upper-casing of host and settings, and defaults for fields the URL
    // leaves out. They also show a COM number kept in one byte, so 259 becomes 3, a system id
    // "0012" read as 12, a non-numeric message port read as 0, and text with neither scheme giving
    // kind 255.
    const AddressCase cases[] = {
        {"Tavik://127.0.0.1/COM=3&SETTING=9600,N,8,1", 1, "127.0.0.1", 5800, 3, "9600,N,8,1", -1, 5801, 0x63},
        {"Marrow://127.0.0.1:6100/SysId=7&MsgPort=6000", 0, "127.0.0.1", 6100, 1, "115200,N,8,1", 7, 6000, 0x1F},
        {"Tavik:127.0.0.1", 1, "127.0.0.1", 5962, 1, "115200,N,8,1", -1, 5801, 0x01},
        {"Marrow:10.0.0.9", 0, "127.0.0.1", 5800, 1, "115200,N,8,1", -1, 5801, 0x01},
        {"Tavik://127.0.0.1:5962", 1, "127.0.0.1", 5962, 1, "115200,N,8,1", -1, 5801, 0x07},
        {"tavik://127.0.0.1/com=4&setting=9600,e,7,1", 1, "127.0.0.1", 5800, 4, "9600,E,7,1", -1, 5801, 0x63},
        {"marrow://h:1/sysid=0012&msgport=x", 0, "H", 1, 1, "115200,N,8,1", 12, 0, 0x1F},
        {"Marrow://127.0.0.1:5800/MsgPort=5801", 0, "127.0.0.1", 5800, 1, "115200,N,8,1", -1, 5801, 0x0F},
        {"Tavik://h/COM=259", 1, "H", 5800, 3, "115200,N,8,1", -1, 5801, 0x23},
        {"a text with neither scheme", 255, "127.0.0.1", 5800, 1, "115200,N,8,1", -1, 5801, 0x00},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.url);
        const CUBE_SERVICE_ADDRESS address = MakeServiceAddress(c.url);
        EXPECT_EQ(address.kind, c.kind);
        EXPECT_EQ(address.host, c.host);
        EXPECT_EQ(address.port, c.port);
        EXPECT_EQ(address.comNumber, c.comNumber);
        EXPECT_EQ(address.settings, c.settings);
        EXPECT_EQ(address.systemId, c.systemId);
        EXPECT_EQ(address.messagePort, c.messagePort);
        EXPECT_EQ(address.present, c.present);
    }
    // The stored url is the whole input in upper case.
    EXPECT_EQ(MakeServiceAddress("tavik://h/com=4").url, "TAVIK://H/COM=4");
}

TEST(ServiceAddress, AParameterRunsToTheNextAmpersandOrTheEnd)
{
    // A found parameter overwrites value, even with an empty string; a missing one returns false.
    std::string value = "stale";
    EXPECT_TRUE(GetUrlParameter("COM=3&SETTING=9600,N,8,1", "SETTING=", value));
    EXPECT_EQ(value, "9600,N,8,1");
    EXPECT_TRUE(GetUrlParameter("COM=&SETTING=9600", "COM=", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(GetUrlParameter("COM=3", "SYSID=", value));
    EXPECT_EQ(value, "");
}

// With only the built-in registry, QK7140 and L-764 count as 08LCD by exact, case-sensitive name,
// and no model is QYR LCD or WUD. CScopedCubeModels then adds rows for its scope, making X55 a QYR
// LCD and W1 a WUD. L-764 still does not count as QYR LCD.
TEST(CubeModelFamily, ModelsAreComparedExactlyAgainstTheSdkRegistry)
{
    BuildCubeModelRegistry();
    InstallCubeSdkDriverHost();
    EXPECT_TRUE(IsCube08LCD("QK7140"));
    EXPECT_TRUE(IsCube08LCD("L-764"));
    EXPECT_FALSE(IsCube08LCD("qk7140"));
    for (const char* model : {"QK7140", "L-764", "QOV-X", "X55", "W1", ""}) {
        EXPECT_FALSE(IsCubeQYRLCD(model)) << model;
        EXPECT_FALSE(IsCubeWUD(model)) << model;
    }
    {
        CScopedCubeModels rows({RegistryRow("X55", "LCD"), RegistryRow("W1", "WUD"), RegistryRow("L-764", "LCD")});
        EXPECT_TRUE(IsCubeQYRLCD("X55"));
        EXPECT_FALSE(IsCubeQYRLCD("L-764")) << "an 08LCD panel even when registered as LCD";
        EXPECT_TRUE(IsCubeWUD("W1"));
        EXPECT_FALSE(IsCubeWUD("X55"));
    }
    // Clears the driver host installed above so later tests start without it.
    SetCubeDriverHost(nullptr);
}

} // namespace
