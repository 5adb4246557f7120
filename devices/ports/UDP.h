#pragma once

#include "devices/ports/CommBase.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <cstdint>
#include <string>

// UDP datagrams to "UDP://" host ":" port, host a dotted IPv4 address.
class CUDP final : public CCommBase {
public:
    CUDP();
    ~CUDP() override;

    // Makes a new socket for the URL's destination; true.
    bool Open(std::string_view url) override;
    // One datagram; true when all of it went out. False without a reachable destination.
    bool Send(const uint8_t* bytes, size_t length) override;
    std::string Address() const override { return host_; }
    // The URL "is not a usable address." or "did not take the command."
    std::string Failure() const override { return failure_; }

private:
    std::string host_;
    // The URL opened, as it was given.
    std::string url_;
    asio::ip::udp::endpoint destination_;
    bool reachable_ = false;
    asio::io_context context_;
    asio::ip::udp::socket socket_;
    std::string failure_;
};
