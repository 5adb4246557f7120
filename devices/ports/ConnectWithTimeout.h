#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <cstdint>

// Connects a closed socket of the context within 2 s. On success the socket stays non-blocking, so no later
// send can hold its caller without bound. False, with the socket closed, on a time-out or an error, and at once
// while the controller module is offline.
bool ConnectWithTimeout(asio::io_context& context, asio::ip::tcp::socket& socket,
    const asio::ip::tcp::endpoint& endpoint);

// How many connects ConnectWithTimeout began in this process, so tests see how often a port that does not answer
// was tried.
uint64_t ConnectsBegun();
