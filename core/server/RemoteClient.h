#pragma once

#include "core/io/VSocketIO.h"
#include "core/server/RequestConnection.h"

#include <cstdint>
#include <memory>
#include <string>

class CNetClients;
class CTaskPool;
class CZOLTReqDispatcher;

// One client connection: heartbeats are answered at once; with a task pool, the other frames of each read
// go to the request dispatcher as one task, and their replies are sent back in order.
class CRemoteClient : public CVSocketIO, public CRequestConnection {
public:
    // Without a dispatcher the process-wide one runs the requests.
    CRemoteClient(std::string peerAddress, std::shared_ptr<CNetClients> clients, std::weak_ptr<CTaskPool> pool,
        CZOLTReqDispatcher* dispatcher);

    size_t OnRead(CIOBuffer& buffer) override;
    void OnClosed() override;

    int64_t Handle() const override { return number_; }
    std::string PeerAddress() const override { return peerAddress_; }
    std::string LocalAddress() override { return Context().GetLocalAddress(); }

    // Whether the connection came with a task pool, as connections of the command port do.
    bool HasTaskPool() const { return hasTaskPool_; }
    CZOLTReqDispatcher& Dispatcher();

private:
    const int64_t number_;
    const std::string peerAddress_;
    const std::shared_ptr<CNetClients> clients_;
    const std::weak_ptr<CTaskPool> pool_;
    const bool hasTaskPool_;
    CZOLTReqDispatcher* const dispatcher_;
};
