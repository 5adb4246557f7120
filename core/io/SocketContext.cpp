/*
 * Holds one socket owner's acceptor or connected socket behind the handle lock and drives the
 * owner's outgoing writes. SendNow starts a write through IssueWrite, which runs async_write_some
 * under WithSocket. Each completion returns through the owner to OnWriteCompleted. That method
 * then writes the rest of the same buffer, or reports the buffer written and starts the next one
 * from TakeNextWrite, or closes the owner. CloseHandle sets the closed flag that every later With
 * call checks.
 */
#include "core/io/SocketContext.h"

#include "core/io/VSocketIO.h"

#include <asio/buffer.hpp>

bool CSocketContext::CloseHandle()
{
    std::lock_guard lock(handleLock_);
    // Only the first close shuts the handles and answers true; later calls answer false, so Close
    // may run from several completions.
    if (closed_)
        return false;
    closed_ = true;
    std::error_code ignored;
    if (socket_) {
        socket_->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket_->close(ignored);
    }
    if (acceptor_)
        acceptor_->close(ignored);
    return true;
}

bool CSocketContext::IsOpen()
{
    std::lock_guard lock(handleLock_);
    return !closed_;
}

std::string CSocketContext::GetLocalAddress()
{
    std::lock_guard lock(handleLock_);
    // The address is cached after the first successful read; a failed local_endpoint leaves the
    // cache empty, so a later call tries again.
    if (localAddress_.empty() && socket_ && !closed_) {
        std::error_code error;
        const asio::ip::tcp::endpoint local = socket_->local_endpoint(error);
        if (!error)
            localAddress_ = local.address().to_string();
    }
    return localAddress_;
}

void CSocketContext::SetAcceptor(asio::ip::tcp::acceptor acceptor)
{
    std::lock_guard lock(handleLock_);
    acceptor_.emplace(std::move(acceptor));
}

void CSocketContext::SetSocket(asio::ip::tcp::socket socket)
{
    std::lock_guard lock(handleLock_);
    socket_.emplace(std::move(socket));
}

RESULT_STATUS CSocketContext::SendNow(CRefPtr<IBuffer> buffer)
{
    return IssueWrite(std::move(buffer), 0);
}

RESULT_STATUS CSocketContext::IssueWrite(CRefPtr<IBuffer> buffer, size_t done)
{
    // The handler carries this counted reference, so the owner, and the context it holds, lives
    // until the completion runs.
    CRefPtr<CVSocketIO> owner(&owner_);
    return WithSocket([&](asio::ip::tcp::socket& socket) {
        // done counts the bytes already sent: with a 100-byte buffer and done 60, this write
        // covers bytes 60 to 99.
        const asio::const_buffer rest(buffer->Data() + done, buffer->Size() - done);
        socket.async_write_some(rest, [owner, buffer, done](const std::error_code& error, size_t bytes) {
            owner->Context().OnWriteCompleted(buffer, done, error, bytes);
        });
    });
}

void CSocketContext::OnWriteCompleted(CRefPtr<IBuffer> buffer, size_t done, const std::error_code& error, size_t bytes)
{
    // A zero-byte completion is treated like an error and ends the connection.
    if (error || bytes == 0)
        return owner_.Close();
    done += bytes;
    if (done < buffer->Size()) {
        if (IssueWrite(std::move(buffer), done).Failed())
            owner_.Close();
        return;
    }
    // OnWritten runs only after the whole buffer has gone out, and before the next buffer is
    // taken.
    owner_.OnWritten(0, 0, *buffer);
    if (CRefPtr<IBuffer> next = TakeNextWrite(); next && IssueWrite(std::move(next), 0).Failed())
        owner_.Close();
}
