#pragma once

#include "core/io/IoRef.h"
#include "platform/ResultStatus.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

class CNetClients;
class CRemoteClient;
class CServerListen;
class CTaskPool;
class CZOLTReqDispatcher;

// A listening server with its listeners and connections: the command port of the request dispatcher or the
// event port of the message broadcaster. Only connections accepted while it has a task pool dispatch
// requests; the others are answered heartbeats only.
class CNetServer {
public:
    // The dispatcher that runs the requests of its connections; none for the event port.
    explicit CNetServer(CZOLTReqDispatcher* dispatcher);
    virtual ~CNetServer();
    CNetServer(const CNetServer&) = delete;
    CNetServer& operator=(const CNetServer&) = delete;

    // Listens on host:port and appends "\nlisten(cmd) ip=<host>:<port>" and " success." or
    // " failed. error code=0x<status>" to the log.
    RESULT_STATUS Listen(const std::string& host, int port, std::ostream& log);
    // Closes the listeners, then every connection, and ends the task pool.
    void Stop();
    void RemoveClient(CRemoteClient& client);
    void SetTaskPool(std::shared_ptr<CTaskPool> pool);
    size_t ClientCount() const;

private:
    CZOLTReqDispatcher* const dispatcher_;
    const std::shared_ptr<CNetClients> clients_;
    std::mutex lock_;
    std::shared_ptr<CTaskPool> pool_;
    std::vector<CRefPtr<CServerListen>> listeners_;
};
