#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <functional>
#include <thread>

// A loopback TCP port served on a thread of its own: each accepted connection goes to the handler there.
// An owner whose handler uses its members declares the acceptor after them.
class LoopbackAcceptor {
public:
    using ACCEPTED = std::function<void(asio::ip::tcp::socket)>;

    // A port that does not answer yet takes no connection: its queue of connections is full, so a connect to it
    // never completes, until Answer.
    explicit LoopbackAcceptor(ACCEPTED accepted, bool answering = true);
    ~LoopbackAcceptor();
    LoopbackAcceptor(const LoopbackAcceptor&) = delete;
    LoopbackAcceptor& operator=(const LoopbackAcceptor&) = delete;

    uint16_t Port() const { return port_; }
    // Runs the work on the thread and returns once it ran.
    void RunOnThread(const std::function<void()>& work);
    // Stops listening: later connects are refused.
    void Refuse();
    // A port that did not answer takes every connection from now on; the one that filled its queue is dropped.
    void Answer();
    // Ends the thread; work that did not run is dropped. Sockets of the acceptor must go before it does.
    void Stop();

private:
    void Accept();
    // Listens with room for one connection and takes it up: the queue is full once the connection waits in it.
    void FillQueue();

    asio::io_context context_;
    asio::ip::tcp::acceptor acceptor_;
    asio::ip::tcp::socket filler_;
    uint16_t port_ = 0;
    ACCEPTED accepted_;
    std::thread thread_;
};

// A loopback port on which nothing listens.
uint16_t UnusedLoopbackPort();
