/*
 * Handles an accepted connection's reads. It splits the bytes into whole frames and answers
 * heartbeats itself. It posts the other frames, as one CCmdTask, to the pool if the pool still
 * exists. OnRead returns the bytes used, so a partial frame waits for the next read. On close, the
 * connection leaves the server's set.
 */
#include "core/server/RemoteClient.h"

#include "core/server/CmdTask.h"
#include "core/server/NetClients.h"
#include "core/server/RequestCodes.h"
#include "core/server/RequestFrames.h"
#include "core/server/ZOLTReqDispatcher.h"
#include "core/threads/TaskPool.h"
#include "platform/DebugOutput.h"

#include <algorithm>
#include <atomic>

namespace {

int64_t NextConnectionNumber()
{
    // The counter is shared by every server in the process and starts at 1, so connection numbers
    // differ across ports.
    static std::atomic<int64_t> last{0};
    return ++last;
}

} // namespace

CRemoteClient::CRemoteClient(std::string peerAddress, std::shared_ptr<CNetClients> clients,
    std::weak_ptr<CTaskPool> pool, CZOLTReqDispatcher* dispatcher)
    : number_(NextConnectionNumber()), peerAddress_(std::move(peerAddress)), clients_(std::move(clients)),
      pool_(std::move(pool)), hasTaskPool_(!pool_.expired()), dispatcher_(dispatcher)
{
}

size_t CRemoteClient::OnRead(CIOBuffer& buffer)
{
    const FRAME_SCAN scan = ScanFrames(buffer.Data(), buffer.Size());
    if (scan.tooLarge) {
        OutputDebugString("\nconnection " + peerAddress_ + " closed: a frame declares more than 16 MiB.");
        Context().CloseHandle();
        // Only the frames before the oversized one count as consumed. None of them is dispatched.
        return scan.consumed;
    }
    const auto isHeartbeat = [](const REQUEST_FRAME& frame) { return frame.code == COMMAND_KEEP_LIFE; };
    const bool requests = !std::ranges::all_of(scan.frames, isHeartbeat);
    if (requests) {
        if (const std::shared_ptr<CTaskPool> pool = pool_.lock())
            // The connection's buffer takes the next read while the task runs: the task gets the frames of its own.
            pool->Post(std::make_unique<CCmdTask>(CRefPtr<CRemoteClient>(this), CIOBuffer::Copy(buffer.Data(), scan.consumed)));
    }
    // One heartbeat reply is sent per read, however many heartbeats the read holds. It can go out
    // before the task writes the replies to requests from the same read.
    if (std::ranges::any_of(scan.frames, isHeartbeat))
        Context().Write(CHeartBuffer::Instance());
    return scan.consumed;
}

void CRemoteClient::OnClosed()
{
    clients_->OnClientClosed(*this);
}

CZOLTReqDispatcher& CRemoteClient::Dispatcher()
{
    return dispatcher_ ? *dispatcher_ : CZOLTReqDispatcher::GetInstance();
}
