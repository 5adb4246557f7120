#pragma once

#include "core/io/IoBuffers.h"
#include "core/server/RemoteClient.h"
#include "core/threads/TaskPool.h"

// The requests of one read of a connection: each frame but the heartbeats goes to the dispatcher, and its reply
// is sent as a frame with the request's header.
class CCmdTask : public ITask {
public:
    CCmdTask(CRefPtr<CRemoteClient> client, CRefPtr<CIOBuffer> buffer)
        : client_(std::move(client)), buffer_(std::move(buffer))
    {
    }

    void Run() override;

private:
    CRefPtr<CRemoteClient> client_;
    CRefPtr<CIOBuffer> buffer_;
};
