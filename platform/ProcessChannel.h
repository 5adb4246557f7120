#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

// One end of a private channel between two processes, a connected stream socket: bytes go both ways, and either
// side sees when the other has gone. Owns its descriptor. Writing to a side that has gone raises no SIGPIPE.
class CProcessChannel {
public:
    // Where a child started by CChildProcess finds its end of the channel.
    static constexpr int kChildFd = 3;
    // None: as long as it takes.
    using DEADLINE = std::optional<std::chrono::steady_clock::time_point>;
    enum class IO { Done, TimedOut, Closed };

    explicit CProcessChannel(int fd) : fd_(fd) {}
    ~CProcessChannel();
    CProcessChannel(CProcessChannel&& other) noexcept;
    CProcessChannel& operator=(CProcessChannel&& other) noexcept;
    CProcessChannel(const CProcessChannel&) = delete;
    CProcessChannel& operator=(const CProcessChannel&) = delete;

    // The end that a child started by CChildProcess was given.
    static CProcessChannel OfParent() { return CProcessChannel(kChildFd); }

    // Every byte, by the deadline; Closed when the other side has gone or the channel is closed.
    IO Send(std::string_view bytes, DEADLINE deadline);
    // Exactly length bytes into the buffer, by the deadline; Closed when the other side went before they came.
    IO Receive(char* buffer, size_t length, DEADLINE deadline);
    // Whether the other side has closed its end; does not wait.
    bool PeerGone() const;
    void Close();

private:
    // Waits until the descriptor is ready for the events; false at the deadline.
    bool Await(short events, DEADLINE deadline) const;

    int fd_ = -1;
};
