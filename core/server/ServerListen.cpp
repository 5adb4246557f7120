/*
 * Turns each accepted peer into a CRemoteClient that shares the listener's connection set, task
 * pool and dispatcher.
 */
#include "core/server/ServerListen.h"

#include "core/server/NetClients.h"
#include "core/server/RemoteClient.h"
#include "platform/DebugOutput.h"

CServerListen::CServerListen(
    std::shared_ptr<CNetClients> clients, std::weak_ptr<CTaskPool> pool, CZOLTReqDispatcher* dispatcher)
    : clients_(std::move(clients)), pool_(std::move(pool)), dispatcher_(dispatcher)
{
}

CVSocketIO* CServerListen::OnAccept(const std::string& peerIp, uint16_t peerPort)
{
    const std::string peer = peerIp + ":" + std::to_string(peerPort);
    auto* client = new CRemoteClient(peer, clients_, pool_, dispatcher_);
    if (clients_->Add(*client))
        return client;
    OutputDebugString("\nconnection " + peer + " refused: the server is stopped or holds " +
        std::to_string(CNetClients::kMaxClients) + " connections.");
    // Release gives back the reference taken by new. Returning null leaves the peer's socket to be
    // closed.
    client->Release();
    return nullptr;
}
