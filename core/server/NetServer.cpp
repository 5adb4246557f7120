/*
 * Owns one port's listeners and the connection set they share. Each listener is created with the
 * dispatcher and the task pool that exist at that moment. SetTaskPool must therefore come before
 * Listen for the connections to dispatch requests. Stop closes the listeners first, so no new peer
 * arrives, then closes the connections, then shuts the pool down.
 */
#include "core/server/NetServer.h"

#include "core/io/IoService.h"
#include "core/io/SocketOps.h"
#include "core/server/NetClients.h"
#include "core/server/ServerListen.h"
#include "core/threads/TaskPool.h"

#include <ios>

CNetServer::CNetServer(CZOLTReqDispatcher* dispatcher)
    : dispatcher_(dispatcher), clients_(std::make_shared<CNetClients>())
{
    IoContext();
}

CNetServer::~CNetServer() = default;

RESULT_STATUS CNetServer::Listen(const std::string& host, int port, std::ostream& log)
{
    log << "\nlisten(cmd) ip=" << host << ":" << port;
    std::lock_guard lock(lock_);
    clients_->Open();
    // The listener keeps only a weak reference to the pool. An empty pool_ here gives connections
    // that answer heartbeats and nothing else.
    auto listener = CRefPtr<CServerListen>::Adopt(new CServerListen(clients_, pool_, dispatcher_));
    const RESULT_STATUS status = SocketListen(*listener, port, host.c_str());
    if (status.Failed()) {
        log << " failed. error code=0x" << std::hex << status.Value() << std::dec;
        return status;
    }
    log << " success.";
    listeners_.push_back(std::move(listener));
    return status;
}

void CNetServer::Stop()
{
    std::vector<CRefPtr<CServerListen>> listeners;
    std::shared_ptr<CTaskPool> pool;
    {
        std::lock_guard lock(lock_);
        listeners.swap(listeners_);
        // Taking the pool out under the lock means a later Listen gives its listeners no pool.
        pool.swap(pool_);
    }
    for (const CRefPtr<CServerListen>& listener : listeners)
        listener->Context().CloseHandle();
    clients_->CloseAll();
    if (pool)
        pool->Shutdown();
}

void CNetServer::RemoveClient(CRemoteClient& client)
{
    clients_->Remove(client);
}

void CNetServer::SetTaskPool(std::shared_ptr<CTaskPool> pool)
{
    std::lock_guard lock(lock_);
    pool_ = std::move(pool);
}

size_t CNetServer::ClientCount() const
{
    return clients_->Count();
}
