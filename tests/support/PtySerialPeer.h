#pragma once

#include "support/PtySerialLine.h"
#include "support/TestSerialPorts.h"

#include <cstdint>

// A serial line whose slave is registered as COM n while the peer lives.
class PtySerialPeer : public PtySerialLine {
public:
    explicit PtySerialPeer(uint16_t portNumber) : mapping_(portNumber, SlavePath()) {}

private:
    ScopedSerialPortMapping mapping_;
};
