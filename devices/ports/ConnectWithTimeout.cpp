/*
 * Connects a TCP socket within a 2 s bound by running the context until the async connect
 * completes or the deadline passes, and counts the attempts.
 */
#include "devices/ports/ConnectWithTimeout.h"

#include "devices/host/ControllerOffline.h"
#include "platform/RunAsioUntil.h"

#include <atomic>
#include <chrono>

namespace {

constexpr auto kConnectBound = std::chrono::seconds(2);
std::atomic<uint64_t> connectsBegun{0};

} // namespace

bool ConnectWithTimeout(asio::io_context& context, asio::ip::tcp::socket& socket,
    const asio::ip::tcp::endpoint& endpoint)
{
    if (ControllerIsOffline())
        return false;
    asio::error_code error;
    socket.open(asio::ip::tcp::v4(), error);
    if (error)
        return false;
    // This is counted only after the socket opened, so offline refusals and open errors are not
    // counted as attempts.
    ++connectsBegun;
    const auto outcome = RunAsioUntil(context, socket, std::chrono::steady_clock::now() + kConnectBound,
        [&](auto done) { socket.async_connect(endpoint, done); });
    // Success needs both a finished run and an error-free outcome; anything else closes the
    // socket.
    if (outcome && !*outcome) {
        socket.non_blocking(true, error);
        if (!error)
            return true;
    }
    socket.close(error);
    return false;
}

uint64_t ConnectsBegun()
{
    return connectsBegun.load();
}
