#include "platform/SerialPortResolver.h"

#include "support/TempDir.h"
#include "support/TestSerialPorts.h"

#include <gtest/gtest.h>

TEST(SerialPortResolver, ConfigIniMapsPortsElseTheStandardDevice)
{
    TempDir dir;
    EXPECT_EQ(ConfiguredSerialPortPath(dir.Folder(), 1), "/dev/ttyS0");
    EXPECT_EQ(ConfiguredSerialPortPath(dir.Folder(), 0), "");

    // Windows names Config.INI and config.ini one file, and the names inside ignore case too.
    WriteFileBytes(dir.File("config.ini"), "[serial]\r\ncom3=/dev/ttyUSB0\r\nCOM0=/dev/ttyACM0\r\n");
    EXPECT_EQ(ConfiguredSerialPortPath(dir.Folder(), 3), "/dev/ttyUSB0");
    EXPECT_EQ(ConfiguredSerialPortPath(dir.Folder(), 0), "/dev/ttyACM0");
    EXPECT_EQ(ConfiguredSerialPortPath(dir.Folder(), 4), "/dev/ttyS3");
}

TEST(SerialPortResolver, AnInstalledResolverAnswersUntilItIsRemoved)
{
    {
        ScopedSerialPortMapping mapping(5, "/tmp/line5");
        EXPECT_EQ(SerialPortPath(5), "/tmp/line5");
        EXPECT_EQ(SerialPortPath(6), "");
    }
    // Nothing beside the test program maps COM5.
    EXPECT_EQ(SerialPortPath(5), "/dev/ttyS4");
}
