#pragma once

#include "core/io/VSocketIO.h"
#include "platform/ResultStatus.h"

#include <asio/ip/tcp.hpp>

#include <chrono>
#include <string>

// How often a refused or timed-out connect is tried again, and after what pause; then the owner is closed.
struct CONNECT_RETRY {
    int attempts = 5;
    std::chrono::milliseconds delay{1000};
};

// Listens on the host's address (any address without a host) and port with the system's largest backlog and
// keeps ten accepts posted; an accepted peer goes to the owner's on-accept. Fails only when no accept could
// be posted, or with the system's error (0x60002).
RESULT_STATUS SocketListen(CVSocketIO& owner, int port, const char* host);
// One accept on the owner's listening socket; 0x60001:4 once it is closed. A failed accept is posted again
// after 100 ms.
RESULT_STATUS PostAccept(CVSocketIO& owner);
// Reads into the connection's buffer, after the bytes it still holds; a connection's first read makes it.
RESULT_STATUS PostRead(CVSocketIO& owner, CRefPtr<CIOBuffer> buffer = {});
// What a read completion does with the bytes that arrived in the free space of the buffer: on-read is handed
// all it holds, what it consumed is dropped, and room is made for the next read.
void TakeReadBytes(CVSocketIO& owner, CIOBuffer& buffer, size_t bytes);
// Connects the owner to the peer; on success the first read is posted and on-connected follows.
RESULT_STATUS PostConnect(CVSocketIO& owner, const asio::ip::tcp::endpoint& peer, CONNECT_RETRY retry = {});
