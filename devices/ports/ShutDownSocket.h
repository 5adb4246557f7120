#pragma once

#include <asio/error_code.hpp>

// Shuts an open socket down in both directions and closes it; a closed one stays as it is.
template <class Socket>
void ShutDownSocket(Socket& socket)
{
    if (!socket.is_open())
        return;
    asio::error_code ignored;
    socket.shutdown(Socket::shutdown_both, ignored);
    socket.close(ignored);
}
