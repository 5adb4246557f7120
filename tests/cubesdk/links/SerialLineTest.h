#pragma once

#include "cubesdk/links/PortMap.h"

#include "support/PtySerialPeer.h"

#include <gtest/gtest.h>

#include <vector>

// A cube frame as the drivers build it.
inline const std::vector<uint8_t> kCubeFrame{
    0xAA, 0x88, 0x08, 0x45, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x82};

// COM3 on a pseudo-terminal. The port records live as long as the process, so each test leaves COM3 closed.
class SerialLineTest : public testing::Test {
protected:
    void TearDown() override
    {
        qov2::CSerialPort& port = Port();
        for (int use = 0; use < 100 && port.IsOpen(); ++use)
            port.Close();
    }

    static qov2::CSerialPort& Port() { return qov2::CPortMap::GetInstance().GetPort(3); }

    PtySerialPeer peer_{3};
};
