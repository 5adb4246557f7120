/*
 * Sends each command as one datagram from a non-blocking IPv4 socket to the destination of the
 * last opened URL. Open always makes a fresh socket and records the destination even when it is
 * unusable, so Send checks reachability first.
 */
#include "devices/ports/UDP.h"

#include "devices/ports/NetPortUrl.h"
#include "devices/ports/ShutDownSocket.h"

CUDP::CUDP() : socket_(context_) {}

CUDP::~CUDP()
{
    ShutDownSocket(socket_);
}

bool CUDP::Open(std::string_view url)
{
    ShutDownSocket(socket_);
    asio::error_code error;
    // When opening fails the socket stays closed. Open still returns true, and every Send fails
    // with "did not take the command".
    socket_.open(asio::ip::udp::v4(), error);
    // Never waits for room in the send buffer: such a datagram fails instead.
    if (!error)
        socket_.non_blocking(true, error);
    const NET_PORT_URL read = ReadNetPortUrl(url);
    host_ = read.host;
    url_ = url;
    destination_ = asio::ip::udp::endpoint(read.address, read.port);
    reachable_ = read.Reachable();
    failure_.clear();
    return true;
}

bool CUDP::Send(const uint8_t* bytes, size_t length)
{
    if (!reachable_) {
        failure_ = url_ + " is not a usable address.";
        return false;
    }
    asio::error_code error;
    // A datagram sent only in part counts as a failure.
    if (socket_.is_open() && socket_.send_to(asio::buffer(bytes, length), destination_, 0, error) == length && !error) {
        failure_.clear();
        return true;
    }
    failure_ = url_ + " did not take the command.";
    return false;
}
