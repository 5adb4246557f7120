/*
 * Starts the asynchronous listen, accept, read and connect operations of socket owners and handles
 * their completions on the I/O threads. Each post puts a counted reference to the owner into its
 * handler, and goes through the owner's context, which refuses it once the handle is closed. An
 * accept completion hands the peer to OnAccept and posts another accept. A read completion feeds
 * TakeReadBytes and posts the next read into the same buffer. A connect completion posts the first
 * read, or retries a refused or timed-out attempt after a delay.
 */
#include "core/io/SocketOps.h"

#include "core/io/IoService.h"

#include <asio/steady_timer.hpp>

#include <cerrno>
#include <memory>

namespace {

constexpr int kPostedAccepts = 10;
constexpr auto kAcceptRetryDelay = std::chrono::milliseconds(100);

template <class Then>
void After(std::chrono::milliseconds delay, Then then)
{
    // The timer is shared into its own handler, which keeps it alive until the wait ends; then
    // runs whatever the wait's error code.
    auto timer = std::make_shared<asio::steady_timer>(IoContext(), delay);
    timer->async_wait([timer, then](const std::error_code&) { then(); });
}

// A new connection gets its socket, is told it is connected and reads; the layer's reference goes after that.
void Connect(CVSocketIO* created, asio::ip::tcp::socket socket)
{
    // Adopt takes over the reference that OnAccept returned; it is released when this function
    // returns, while the posted read holds its own.
    const auto connection = CRefPtr<CVSocketIO>::Adopt(created);
    connection->Context().SetSocket(std::move(socket));
    // Here OnConnected comes before the first read is posted; an outgoing connect does it the
    // other way round.
    connection->OnConnected(0, 0);
    if (PostRead(*connection).Failed())
        connection->Close();
}

void OnAccepted(CRefPtr<CVSocketIO> owner, const std::error_code& error, asio::ip::tcp::socket socket)
{
    // Once the listener is closed, a completion drops its socket and posts no further accept,
    // which ends that accept chain.
    if (!owner->Context().IsOpen())
        return;
    if (error) {
        // A failed accept is retried after kAcceptRetryDelay rather than at once, so a repeating
        // error does not keep an I/O thread busy.
        After(kAcceptRetryDelay, [owner] { PostAccept(*owner); });
        return;
    }
    std::error_code addressError;
    const asio::ip::tcp::endpoint peer = socket.remote_endpoint(addressError);
    // A peer whose address cannot be read is refused in the same way as one that OnAccept rejects.
    CVSocketIO* connection = addressError ? nullptr : owner->OnAccept(peer.address().to_string(), peer.port());
    if (connection) {
        Connect(connection, std::move(socket));
    } else {
        std::error_code ignored;
        socket.close(ignored);
    }
    // Each completion, whether accepted or refused, posts one replacement, so the number of
    // pending accepts stays at what SocketListen posted.
    PostAccept(*owner);
}

void OnReadCompleted(CRefPtr<CVSocketIO> owner, CRefPtr<CIOBuffer> buffer, const std::error_code& error, size_t bytes)
{
    // A zero-byte read is treated as the end of the connection.
    if (error || bytes == 0)
        return owner->Close();
    TakeReadBytes(*owner, *buffer, bytes);
    // The same buffer goes back into the next read, so bytes that OnRead left unconsumed stay in
    // front of the new ones.
    if (PostRead(*owner, std::move(buffer)).Failed())
        owner->Close();
}

bool RetriesConnect(const std::error_code& error)
{
    return error == std::errc::connection_refused || error == std::errc::timed_out;
}

void OnConnectCompleted(CRefPtr<CVSocketIO> owner, const asio::ip::tcp::endpoint& peer, CONNECT_RETRY retry,
    const std::error_code& error)
{
    if (!error) {
        if (PostRead(*owner).Failed())
            return owner->Close();
        return owner->OnConnected(0, 0);
    }
    // Example: with the default 5 attempts, the first failure leaves 4 and schedules a retry, and
    // the failure of the call made with 1 leaves 0 and closes the owner, so at most five connects
    // are made.
    if (RetriesConnect(error) && --retry.attempts > 0) {
        After(retry.delay, [owner, peer, retry] {
            // PostConnect replaces the socket left over from the failed attempt.
            if (PostConnect(*owner, peer, retry).Failed())
                owner->Close();
        });
        return;
    }
    owner->Close();
}

} // namespace

RESULT_STATUS SocketListen(CVSocketIO& owner, int port, const char* host)
{
    // Example: port 70000 is rejected here, before any socket is made.
    if (port < 0 || port > 0xFFFF)
        return IoSystemStatus(std::make_error_code(std::errc::invalid_argument));
    std::error_code error;
    const asio::ip::address_v4 address = host ? asio::ip::make_address_v4(host, error) : asio::ip::address_v4::any();
    if (error)
        return IoSystemStatus(error);
    asio::ip::tcp::acceptor acceptor(IoContext());
    // Ports whose earlier connections are still waiting out their close can be listened on again, as on
    // the system this server was made for; a port that another socket listens on still fails.
    acceptor.open(asio::ip::tcp::v4(), error);
    // Each step runs only if every earlier one succeeded, so the first error is the one returned.
    if (!error)
        acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error)
        acceptor.bind(asio::ip::tcp::endpoint(address, static_cast<uint16_t>(port)), error);
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        return IoSystemStatus(error);
    // The acceptor must be stored before the accepts are posted, because PostAccept reaches it
    // only through the context.
    owner.Context().SetAcceptor(std::move(acceptor));

    RESULT_STATUS lastFailure = IoStatus(0);
    int posted = 0;
    // A failed post does not stop the loop: listening succeeds if any of the ten accepts is
    // pending, and only the last failure's status is kept.
    for (int i = 0; i < kPostedAccepts; ++i) {
        const RESULT_STATUS status = PostAccept(owner);
        if (status.Failed())
            lastFailure = status;
        else
            ++posted;
    }
    if (posted == 0) {
        // Closing the handle makes the listener refuse any later accept or retry.
        owner.Context().CloseHandle();
        return lastFailure;
    }
    return IoStatus(0);
}

RESULT_STATUS PostAccept(CVSocketIO& owner)
{
    CRefPtr<CVSocketIO> held(&owner);
    return owner.Context().WithAcceptor([&](asio::ip::tcp::acceptor& acceptor) {
        acceptor.async_accept([held](const std::error_code& error, asio::ip::tcp::socket socket) {
            OnAccepted(held, error, std::move(socket));
        });
    });
}

RESULT_STATUS PostRead(CVSocketIO& owner, CRefPtr<CIOBuffer> buffer)
{
    CRefPtr<CVSocketIO> held(&owner);
    // A connection's first read creates its buffer; later reads pass that same buffer back.
    if (!buffer)
        buffer = CRefPtr<CIOBuffer>::Adopt(new CIOBuffer);
    return owner.Context().WithSocket([&](asio::ip::tcp::socket& socket) {
        // The read fills only the free space after the bytes still held.
        socket.async_read_some(asio::buffer(buffer->FreeSpace(), buffer->FreeBytes()),
            [held, buffer](const std::error_code& error, size_t bytes) { OnReadCompleted(held, buffer, error, bytes); });
    });
}

void TakeReadBytes(CVSocketIO& owner, CIOBuffer& buffer, size_t bytes)
{
    // The order matters: the arrived bytes are counted first so that OnRead sees them, and the
    // consumed part is dropped before MakeRoom prepares space for the next read.
    buffer.Received(bytes);
    buffer.Consume(owner.OnRead(buffer));
    buffer.MakeRoom();
}

RESULT_STATUS PostConnect(CVSocketIO& owner, const asio::ip::tcp::endpoint& peer, CONNECT_RETRY retry)
{
    CRefPtr<CVSocketIO> held(&owner);
    return owner.Context().WithNewSocket([&](asio::ip::tcp::socket& socket) {
        socket.async_connect(peer, [held, peer, retry](const std::error_code& error) {
            OnConnectCompleted(held, peer, retry, error);
        });
    });
}
