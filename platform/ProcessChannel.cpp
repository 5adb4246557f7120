/*
 * Moves bytes over a socket descriptor that the object owns, with each send and receive
 * non-blocking and paced by poll up to an optional deadline. Moving hands the descriptor over and
 * leaves -1 behind, which Close, Send, Receive and PeerGone treat as a closed channel.
 */
#include "platform/ProcessChannel.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

CProcessChannel::~CProcessChannel()
{
    Close();
}

CProcessChannel::CProcessChannel(CProcessChannel&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

CProcessChannel& CProcessChannel::operator=(CProcessChannel&& other) noexcept
{
    if (this != &other) {
        // The descriptor held before is closed first, so taking the other's does not leak it.
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void CProcessChannel::Close()
{
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
}

bool CProcessChannel::Await(short events, DEADLINE deadline) const
{
    for (;;) {
        // Without a deadline poll gets -1 and waits without bound.
        int timeout = -1;
        if (deadline) {
            // Rounded up to whole milliseconds so poll does not wake just short of the deadline;
            // 2.3 ms left gives 3. A passed deadline clamps to 0 and a far one to INT_MAX.
            const auto left
                = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
            timeout = static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX));
        }
        pollfd watched{fd_, events, 0};
        const int ready = poll(&watched, 1, timeout);
        if (ready > 0)
            return true;
        // Only an empty poll with a zero time-out, at or past the deadline, counts as timed out;
        // an early wake with time left goes round and recomputes.
        if (ready == 0 && timeout == 0)
            return false;
        if (ready < 0 && errno != EINTR)
            return true; // the send or receive that follows reports the failure
    }
}

CProcessChannel::IO CProcessChannel::Send(std::string_view bytes, DEADLINE deadline)
{
    while (!bytes.empty()) {
        if (fd_ < 0)
            return IO::Closed;
        if (!Await(POLLOUT, deadline))
            return IO::TimedOut;
        const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return IO::Closed;
        }
        // A partial send leaves the rest of the bytes for the next round.
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return IO::Done;
}

CProcessChannel::IO CProcessChannel::Receive(char* buffer, size_t length, DEADLINE deadline)
{
    while (length > 0) {
        if (fd_ < 0)
            return IO::Closed;
        if (!Await(POLLIN, deadline))
            return IO::TimedOut;
        const ssize_t received = recv(fd_, buffer, length, MSG_DONTWAIT);
        if (received < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return IO::Closed;
        }
        // A receive of 0 bytes is the peer's orderly shutdown, before all length bytes came.
        if (received == 0)
            return IO::Closed;
        buffer += received;
        length -= static_cast<size_t>(received);
    }
    return IO::Done;
}

bool CProcessChannel::PeerGone() const
{
    if (fd_ < 0)
        return true;
    pollfd watched{fd_, POLLRDHUP, 0};
    // Only POLLRDHUP is asked for; POLLHUP, POLLERR and POLLNVAL are reported regardless, and any
    // of the four counts as gone.
    return poll(&watched, 1, 0) > 0 && (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}
