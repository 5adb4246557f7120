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
    socket_.open(asio::ip::udp::v4(), error);
    // Never waits for room in the send buffer: such a datagram fails instead.
    if (!error)
        socket_.non_blocking(true, error);
    const NET_PORT_URL read = ReadNetPortUrl(url);
    host_ = read.host;
    destination_ = asio::ip::udp::endpoint(read.address, read.port);
    reachable_ = read.Reachable();
    return true;
}

bool CUDP::Send(const uint8_t* bytes, size_t length)
{
    if (!socket_.is_open() || !reachable_)
        return false;
    asio::error_code error;
    const size_t sent = socket_.send_to(asio::buffer(bytes, length), destination_, 0, error);
    return !error && sent == length;
}
