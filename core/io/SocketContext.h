#pragma once

#include "core/io/IOContext.h"
#include "core/io/IoLayer.h"
#include "core/io/IoService.h"

#include <asio/ip/tcp.hpp>

#include <optional>
#include <string>

class CVSocketIO;

// The handle of a socket owner: a listening socket or a connection. It is used and closed only under the
// handle lock, so a close from one thread never meets an operation starting on another; once closed it
// stays closed.
class CSocketContext : public CIOContext {
public:
    explicit CSocketContext(CVSocketIO& owner) : owner_(owner) {}

    bool CloseHandle() override;
    bool IsOpen();
    // The dotted IP text of the connection's own address, read once.
    std::string GetLocalAddress();

    void SetAcceptor(asio::ip::tcp::acceptor acceptor);
    void SetSocket(asio::ip::tcp::socket socket);

    // Runs start on the open handle under the handle lock; 0x60001:4 once the handle is closed.
    template <class Start>
    RESULT_STATUS WithAcceptor(Start&& start);
    template <class Start>
    RESULT_STATUS WithSocket(Start&& start);
    // The same for a connect: a socket that is missing or left over from a failed attempt starts anew.
    template <class Start>
    RESULT_STATUS WithNewSocket(Start&& start);

protected:
    RESULT_STATUS SendNow(CRefPtr<IBuffer> buffer) override;

private:
    template <class HANDLE, class Start>
    RESULT_STATUS WithOpen(std::optional<HANDLE>& handle, Start&& start);
    RESULT_STATUS IssueWrite(CRefPtr<IBuffer> buffer, size_t done);
    void OnWriteCompleted(CRefPtr<IBuffer> buffer, size_t done, const std::error_code& error, size_t bytes);

    // Not counted: the owner holds the context, and every operation holds the owner.
    CVSocketIO& owner_;
    bool closed_ = false;
    std::optional<asio::ip::tcp::acceptor> acceptor_;
    std::optional<asio::ip::tcp::socket> socket_;
    std::string localAddress_;
};

template <class HANDLE, class Start>
RESULT_STATUS CSocketContext::WithOpen(std::optional<HANDLE>& handle, Start&& start)
{
    std::lock_guard lock(handleLock_);
    if (closed_ || !handle)
        return IoStatus(IO_CLOSED);
    start(*handle);
    return IoStatus(0);
}

template <class Start>
RESULT_STATUS CSocketContext::WithAcceptor(Start&& start)
{
    return WithOpen(acceptor_, start);
}

template <class Start>
RESULT_STATUS CSocketContext::WithSocket(Start&& start)
{
    return WithOpen(socket_, start);
}

template <class Start>
RESULT_STATUS CSocketContext::WithNewSocket(Start&& start)
{
    std::lock_guard lock(handleLock_);
    if (closed_)
        return IoStatus(IO_CLOSED);
    socket_.reset();
    start(socket_.emplace(IoContext()));
    return IoStatus(0);
}
