/*
 * Keeps a server's open connections under a shared mutex, keyed by connection number, and refuses
 * new ones until Open and after CloseAll. Each entry holds a reference to its connection. That
 * keeps the connection alive at least until Remove, OnClientClosed or CloseAll drops the entry.
 */
#include "core/server/NetClients.h"

#include "core/messages/ServerMessages.h"
#include "core/server/RemoteClient.h"
#include "core/server/ZOLTMsgBroadcaster.h"

#include <mutex>

CNetClients::CNetClients() = default;
CNetClients::~CNetClients() = default;

bool CNetClients::Add(CRemoteClient& client)
{
    std::unique_lock lock(lock_);
    // A refused connection stays owned by the caller.
    if (!accepting_ || clients_.size() >= kMaxClients)
        return false;
    clients_.emplace(client.Handle(), CRefPtr<CRemoteClient>(&client));
    return true;
}

void CNetClients::Remove(CRemoteClient& client)
{
    // This is declared before the lock, so it is destroyed after the lock is released. If dropping
    // the last reference destroys the connection, that happens outside the set's lock.
    // OnClientClosed relies on the same order.
    CRefPtr<CRemoteClient> removed;
    std::unique_lock lock(lock_);
    if (const auto found = clients_.find(client.Handle()); found != clients_.end()) {
        removed = std::move(found->second);
        clients_.erase(found);
    }
}

void CNetClients::OnClientClosed(CRemoteClient& client)
{
    CRefPtr<CRemoteClient> removed;
    std::unique_lock lock(lock_);
    const auto found = clients_.find(client.Handle());
    if (found == clients_.end())
        return;
    ONLINE_USER_PTR login;
    if (client.HasTaskPool() && client.GetLogin(login)) {
        VMSG_PTR logout = std::make_unique<MSG_USER_LOGOUT>(login->oid, login->name, login->logintime, login->user);
        CZOLTMsgBroadcaster::GetInstance().PostMessage(logout);
    }
    removed = std::move(found->second);
    clients_.erase(found);
}

void CNetClients::Open()
{
    std::unique_lock lock(lock_);
    accepting_ = true;
}

void CNetClients::CloseAll()
{
    std::map<int64_t, CRefPtr<CRemoteClient>> closing;
    {
        std::unique_lock lock(lock_);
        accepting_ = false;
        // Swapping the map out under the lock lets the handles close without holding the lock that
        // OnClientClosed takes. Any connection closing afterwards finds the set empty.
        closing.swap(clients_);
    }
    for (auto& [number, client] : closing)
        client->Context().CloseHandle();
}

size_t CNetClients::Count() const
{
    std::shared_lock lock(lock_);
    return clients_.size();
}
