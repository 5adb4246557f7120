/*
 * Serves a loopback TCP port from its own io_context thread. An answering acceptor chains
 * async_accept and hands each socket to the handler on that thread. A silent one fills its backlog
 * with its own filler connection until Answer takes that connection. Refuse and Answer run on the
 * thread through RunOnThread, which posts the work and waits.
 */
#include "support/LoopbackAcceptor.h"

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>

#include <future>
#include <poll.h>
#include <stdexcept>

namespace {

// Port 0 lets the system pick a free port, which port_ reads back.
const asio::ip::tcp::endpoint kAnyLoopbackPort(asio::ip::make_address_v4("127.0.0.1"), 0);

} // namespace

LoopbackAcceptor::LoopbackAcceptor(ACCEPTED accepted, bool answering)
    : acceptor_(context_, kAnyLoopbackPort), filler_(context_), port_(acceptor_.local_endpoint().port()),
      accepted_(std::move(accepted))
{
    if (answering)
        Accept();
    else
        FillQueue();
    thread_ = std::thread([this] {
        // The guard keeps run going while nothing is pending, as after Refuse closes the acceptor.
        auto work = asio::make_work_guard(context_);
        context_.run();
    });
}

LoopbackAcceptor::~LoopbackAcceptor()
{
    Stop();
}

void LoopbackAcceptor::Stop()
{
    if (!thread_.joinable())
        return;
    context_.stop();
    thread_.join();
}

void LoopbackAcceptor::Accept()
{
    acceptor_.async_accept([this](asio::error_code error, asio::ip::tcp::socket socket) {
        // An error, as when Refuse closes the acceptor, ends the chain of accepts.
        if (error)
            return;
        accepted_(std::move(socket));
        Accept();
    });
}

void LoopbackAcceptor::FillQueue()
{
    // A backlog of 0 leaves room for one waiting connection on Linux; connects past it get no answer.
    acceptor_.listen(0);
    filler_.connect(acceptor_.local_endpoint());
    pollfd queued{acceptor_.native_handle(), POLLIN, 0};
    if (poll(&queued, 1, 5000) != 1)
        throw std::runtime_error("the connection that fills the queue never waited in it");
}

void LoopbackAcceptor::Answer()
{
    RunOnThread([this] {
        asio::ip::tcp::socket first(context_);
        acceptor_.accept(first);
        filler_.close();
        acceptor_.listen();
        Accept();
    });
}

void LoopbackAcceptor::RunOnThread(const std::function<void()>& work)
{
    std::promise<void> ran;
    asio::post(context_, [&] {
        work();
        ran.set_value();
    });
    ran.get_future().wait();
}

void LoopbackAcceptor::Refuse()
{
    RunOnThread([this] {
        asio::error_code ignored;
        acceptor_.close(ignored);
    });
}

uint16_t UnusedLoopbackPort()
{
    asio::io_context context;
    asio::ip::tcp::acceptor acceptor(context, kAnyLoopbackPort);
    // The acceptor closes on return, leaving a port that nothing listens on.
    return acceptor.local_endpoint().port();
}
