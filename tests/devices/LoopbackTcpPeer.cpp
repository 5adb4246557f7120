/*
 * Runs a TCP listener on loopback through LoopbackAcceptor, whose thread hands each accepted
 * socket to Keep. Keep gives the connection the next slot in received_ and starts a chain of Read
 * calls. Each call appends what arrived to that slot and re-arms itself until the socket errors or
 * closes. received_ and arrived_ are shared with test threads under mutex_, while connections_ is
 * touched only on the acceptor's thread.
 */
#include "devices/LoopbackTcpPeer.h"

LoopbackTcpPeer::LoopbackTcpPeer(bool answering)
    : acceptor_([this](asio::ip::tcp::socket socket) { Keep(std::move(socket)); }, answering)
{
}

// The acceptor stops first so that no handler runs while the connections are released.
LoopbackTcpPeer::~LoopbackTcpPeer()
{
    acceptor_.Stop();
    connections_.clear();
}

void LoopbackTcpPeer::Keep(asio::ip::tcp::socket socket)
{
    // The slot is reserved and announced before reading starts, so Accepted counts the connection
    // even before any bytes come.
    size_t index = 0;
    {
        std::lock_guard lock(mutex_);
        index = received_.size();
        received_.emplace_back();
    }
    arrived_.notify_all();
    connections_.push_back(std::make_shared<Connection>(std::move(socket)));
    // The connection is stored before reading starts, so connections_ as well as the handler keeps
    // it alive.
    Read(connections_.back(), index);
}

void LoopbackTcpPeer::Read(std::shared_ptr<Connection> connection, size_t index)
{
    Connection& reading = *connection;
    reading.socket.async_read_some(asio::buffer(reading.buffer),
        [this, connection = std::move(connection), index](asio::error_code error, size_t got) mutable {
            // Any error, including the close from CloseConnections, ends this connection's read
            // chain.
            if (error)
                return;
            {
                std::lock_guard lock(mutex_);
                // Only the first got bytes of the buffer are new; the rest is left over from
                // earlier reads.
                received_[index].insert(received_[index].end(), connection->buffer.begin(),
                    connection->buffer.begin() + static_cast<long>(got));
            }
            arrived_.notify_all();
            Read(std::move(connection), index);
        });
}

size_t LoopbackTcpPeer::Accepted() const
{
    std::lock_guard lock(mutex_);
    return received_.size();
}

std::vector<uint8_t> LoopbackTcpPeer::Received(size_t connection) const
{
    std::lock_guard lock(mutex_);
    // An index not yet accepted gives an empty vector instead of failing.
    return connection < received_.size() ? received_[connection] : std::vector<uint8_t>();
}

bool LoopbackTcpPeer::WaitForBytes(size_t connection, size_t count, std::chrono::milliseconds bound) const
{
    std::unique_lock lock(mutex_);
    // Returns false if the bound passes first; the predicate also waits for the connection itself
    // to be accepted.
    return arrived_.wait_for(
        lock, bound, [&] { return connection < received_.size() && received_[connection].size() >= count; });
}

void LoopbackTcpPeer::CloseConnections()
{
    // Runs on the acceptor's thread, the only one that touches connections_.
    acceptor_.RunOnThread([this] {
        for (const auto& connection : connections_) {
            asio::error_code ignored;
            connection->socket.close(ignored);
        }
    });
}
