#pragma once

#include "devices/ports/CommBase.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <span>
#include <string>

// A TCP connection addressed as "TCP://" host ":" port, host a dotted IPv4 address. A send that fails closes
// the connection; the next send connects anew.
class CTCP : public CCommBase {
public:
    CTCP();
    ~CTCP() override;

    // Connects when the URL names a reachable address other than the connected one; true only when this call
    // made a connection.
    bool Open(std::string_view url) override;
    // Connects first when there is no connection, then sends every byte in pieces of at most 4096. A piece that
    // the socket cannot take yet is tried again after 100 ms, at most 50 times in one request in all.
    bool Send(const uint8_t* bytes, size_t length) override;
    void BeginRequest() override;
    std::string Address() const override { return host_; }
    // "TCP://<address>:<port> cannot be connected." or "... did not take the command.", or the URL "is not a usable
    // address."
    std::string Failure() const override { return failure_; }

    bool Connected() const { return socket_.is_open(); }

protected:
    // One write of a piece on the non-blocking socket: the bytes taken, the error when none were.
    virtual size_t WritePiece(std::span<const uint8_t> piece, asio::error_code& error);

private:
    // Connects to the endpoint of the last reachable URL; false with the failure.
    bool Connect();
    // The endpoint that the port connects to, as a URL.
    std::string Peer() const;

    std::string host_;
    // The last URL opened, as it was given.
    std::string url_;
    asio::ip::tcp::endpoint endpoint_;
    asio::io_context context_;
    asio::ip::tcp::socket socket_;
    std::string failure_;
    // The pauses left to this request for a peer that takes nothing yet.
    int busyPausesLeft_;
};
