#pragma once

#include "support/LoopbackAcceptor.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A TCP device on a loopback port: accepts every connection and keeps what each one receives, in order of
// acceptance. Every wait is bounded. One that does not answer yet completes no connect until Answer.
class LoopbackTcpPeer {
public:
    static constexpr std::chrono::milliseconds kBound{5000};

    explicit LoopbackTcpPeer(bool answering = true);
    ~LoopbackTcpPeer();
    LoopbackTcpPeer(const LoopbackTcpPeer&) = delete;
    LoopbackTcpPeer& operator=(const LoopbackTcpPeer&) = delete;

    std::string Url() const { return "TCP://127.0.0.1:" + std::to_string(acceptor_.Port()); }
    size_t Accepted() const;
    std::vector<uint8_t> Received(size_t connection) const;
    bool WaitForBytes(size_t connection, size_t count, std::chrono::milliseconds bound = kBound) const;
    // Closes every connection accepted so far, before it returns.
    void CloseConnections();
    void Answer() { acceptor_.Answer(); }

private:
    struct Connection {
        explicit Connection(asio::ip::tcp::socket accepted) : socket(std::move(accepted)) {}
        asio::ip::tcp::socket socket;
        std::array<uint8_t, 4096> buffer{};
    };

    void Keep(asio::ip::tcp::socket socket);
    void Read(std::shared_ptr<Connection> connection, size_t index);

    std::vector<std::shared_ptr<Connection>> connections_; // touched on the acceptor's thread only
    mutable std::mutex mutex_;
    mutable std::condition_variable arrived_;
    std::vector<std::vector<uint8_t>> received_;
    LoopbackAcceptor acceptor_;
};
