#pragma once

#include <asio/error_code.hpp>
#include <asio/io_context.hpp>

#include <chrono>
#include <optional>

// Runs one asynchronous operation on the socket until it completes or the deadline passes; a late one is
// cancelled and gets no outcome. The context serves this socket alone, so nothing else runs meanwhile.
template <class Socket, class Start>
std::optional<asio::error_code> RunAsioUntil(
    asio::io_context& context, Socket& socket, std::chrono::steady_clock::time_point deadline, Start start)
{
    std::optional<asio::error_code> outcome;
    start([&outcome](const asio::error_code& error, auto&&...) { outcome = error; });
    context.restart();
    context.run_until(deadline);
    if (outcome)
        return outcome;
    asio::error_code ignored;
    socket.cancel(ignored);
    context.restart();
    context.run();
    return std::nullopt;
}
