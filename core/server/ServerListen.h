#pragma once

#include "core/io/VSocketIO.h"

#include <memory>
#include <string>

class CNetClients;
class CTaskPool;
class CZOLTReqDispatcher;

// One listening socket of a server: each accepted peer becomes a connection of the server's set, unless the
// set refuses it, and the socket is closed at once.
class CServerListen : public CVSocketIO {
public:
    CServerListen(std::shared_ptr<CNetClients> clients, std::weak_ptr<CTaskPool> pool, CZOLTReqDispatcher* dispatcher);

    CVSocketIO* OnAccept(const std::string& peerIp, uint16_t peerPort) override;

private:
    const std::shared_ptr<CNetClients> clients_;
    const std::weak_ptr<CTaskPool> pool_;
    CZOLTReqDispatcher* const dispatcher_;
};
