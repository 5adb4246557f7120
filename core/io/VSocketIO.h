#pragma once

#include "core/io/IoBuffers.h"
#include "core/io/SocketContext.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

// The owner of one socket, told of what happens on it; every call comes on an I/O thread.
class CVSocketIO : public TRefCounted<IRef> {
public:
    CVSocketIO();

    CSocketContext& Context() { return *context_; }

    virtual void OnConnected(int, int) {}
    // The bytes received and not yet consumed, from the start of the buffer; answers how many it consumed.
    virtual size_t OnRead(CIOBuffer&) { return 0; }
    virtual void OnWritten(int, int, IBuffer&) {}
    // The connection has ended; called once.
    virtual void OnClosed() {}
    // A listener's new connection, with one reference for the layer; none refuses the peer.
    virtual CVSocketIO* OnAccept(const std::string&, uint16_t) { return nullptr; }

    // Closes the handle and runs on-closed unless it ran already.
    void Close();

protected:
    // Closes the socket.
    ~CVSocketIO() override;

private:
    CRefPtr<CSocketContext> context_;
    std::atomic<bool> closedReported_{false};
};
