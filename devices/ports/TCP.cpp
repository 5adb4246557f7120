/*
 * Keeps one TCP connection to the endpoint of the last reachable URL and sends commands over it in
 * pieces. Open records the URL and host, and connects only when the endpoint changed or the socket
 * is closed. Send connects on demand, then writes pieces until every byte is taken. It pauses on a
 * busy socket from a budget that BeginRequest refills for each request. Any other failure closes
 * the socket, so the next Send connects anew. failure_ holds the last failure text and is cleared
 * on each success.
 */
#include "devices/ports/TCP.h"

#include "devices/ports/ConnectWithTimeout.h"
#include "devices/ports/NetPortUrl.h"
#include "devices/ports/ShutDownSocket.h"
#include "platform/Clock.h"

#include <algorithm>

namespace {

constexpr size_t kTcpPieceSize = 4096;
constexpr uint32_t kBusyPauseMs = 100;
// Bounds what one request waits for a peer that takes nothing, or takes a little now and then: 50 pauses of 100 ms.
constexpr int kBusyPauses = 50;

// The errors that mean the socket cannot take bytes yet, rather than that the connection failed.
bool Busy(const asio::error_code& error)
{
    return error == asio::error::would_block || error == asio::error::try_again ||
        error == asio::error::no_buffer_space;
}

} // namespace

// The budget starts full, so sends before the first BeginRequest also get 50 pauses.
CTCP::CTCP() : socket_(context_), busyPausesLeft_(kBusyPauses) {}

CTCP::~CTCP()
{
    ShutDownSocket(socket_);
}

bool CTCP::Open(std::string_view url)
{
    const NET_PORT_URL read = ReadNetPortUrl(url);
    // host_ and url_ change even for an unusable URL, while endpoint_ keeps the last reachable
    // one.
    host_ = read.host;
    url_ = url;
    const asio::ip::tcp::endpoint endpoint(read.address, read.port);
    if (!read.Reachable()) {
        failure_ = url_ + " is not a usable address.";
        return false;
    }
    failure_.clear();
    // An open connection to the same endpoint is kept; false because this call made no connection.
    if (socket_.is_open() && endpoint == endpoint_)
        return false;
    endpoint_ = endpoint;
    // Drops the old connection before connecting to the new endpoint.
    ShutDownSocket(socket_);
    return Connect();
}

bool CTCP::Send(const uint8_t* bytes, size_t length)
{
    if (!socket_.is_open() && !Connect())
        return false;
    // rest shrinks by what each write took. For example, 10000 bytes taken whole go out as pieces
    // of 4096, 4096 and 1808.
    for (std::span<const uint8_t> rest(bytes, length); !rest.empty();) {
        asio::error_code error;
        const size_t sent = WritePiece(rest.first(std::min(rest.size(), kTcpPieceSize)), error);
        if (sent > 0) {
            rest = rest.subspan(sent);
        } else if (Busy(error) && busyPausesLeft_ > 0) {
            --busyPausesLeft_;
            SleepMs(kBusyPauseMs);
        } else {
            // Any other error, or a busy socket with no pauses left, closes the connection so the
            // next Send reconnects.
            ShutDownSocket(socket_);
            failure_ = Peer() + " did not take the command.";
            return false;
        }
    }
    failure_.clear();
    return true;
}

void CTCP::BeginRequest()
{
    busyPausesLeft_ = kBusyPauses;
}

size_t CTCP::WritePiece(std::span<const uint8_t> piece, asio::error_code& error)
{
    return socket_.write_some(asio::buffer(piece.data(), piece.size()), error);
}

bool CTCP::Connect()
{
    // Only a reachable URL sets the endpoint; before one came there is nowhere to connect.
    if (endpoint_.port() == 0) {
        failure_ = url_ + " is not a usable address.";
        return false;
    }
    if (!ConnectWithTimeout(context_, socket_, endpoint_)) {
        failure_ = Peer() + " cannot be connected.";
        return false;
    }
    failure_.clear();
    return true;
}

std::string CTCP::Peer() const
{
    return "TCP://" + endpoint_.address().to_string() + ":" + std::to_string(endpoint_.port());
}
