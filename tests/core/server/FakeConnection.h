/*
 * Stands in for a client connection with a fixed handle of 7 and fixed peer and local addresses,
 * which the dispatcher tests check against.
 */
#pragma once

#include "core/server/RequestConnection.h"

#include <string>

// A client connection with fixed addresses.
class CFakeConnection : public CRequestConnection {
public:
    int64_t Handle() const override { return 7; }
    std::string PeerAddress() const override { return "10.1.2.3:40567"; }
    std::string LocalAddress() override { return "10.1.2.1"; }
};
