#pragma once

#include "support/LoopbackAcceptor.h"

#include <asio/ip/tcp.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

// What the service answers to each frame: pieces written one write each (none is silence), then maybe a close.
struct MARROW_FAKE_REPLY {
    std::vector<std::vector<uint8_t>> pieces;
    bool close = false;

    static MARROW_FAKE_REPLY Wire(std::vector<uint8_t> bytes) { return {{std::move(bytes)}, false}; }
    // A reply of one u32 status, length prefix included.
    static MARROW_FAKE_REPLY Status(uint32_t status);
    static MARROW_FAKE_REPLY Split(const std::vector<uint8_t>& bytes, size_t pieceCount);
    static MARROW_FAKE_REPLY Silence() { return {}; }
    static MARROW_FAKE_REPLY Close() { return {{}, true}; }
};

// The Marrow cube-management service on a loopback port: records every frame that arrives
// (length prefix included), answers with the scripted reply, counts connections and can refuse them.
class FakeMarrowService {
public:
    FakeMarrowService();
    ~FakeMarrowService();
    FakeMarrowService(const FakeMarrowService&) = delete;
    FakeMarrowService& operator=(const FakeMarrowService&) = delete;

    uint16_t Port() const { return acceptor_.Port(); }
    void SetReply(MARROW_FAKE_REPLY reply);
    std::vector<std::vector<uint8_t>> Frames() const;
    int OpenedConnections() const;
    bool WaitForClosedConnections(int count, std::chrono::milliseconds bound = std::chrono::seconds(5)) const;
    // Stops listening: later connects are refused.
    void Refuse();

private:
    class Session;
    void Record(std::vector<uint8_t> frame);
    MARROW_FAKE_REPLY Reply() const;
    void CountClosed();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    MARROW_FAKE_REPLY reply_ = MARROW_FAKE_REPLY::Status(0);
    std::vector<std::vector<uint8_t>> frames_;
    int opened_ = 0;
    int closed_ = 0;
    LoopbackAcceptor acceptor_;
};
