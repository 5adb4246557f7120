#include "support/LoopbackAcceptor.h"

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>

#include <future>

namespace {

const asio::ip::tcp::endpoint kAnyLoopbackPort(asio::ip::make_address_v4("127.0.0.1"), 0);

} // namespace

LoopbackAcceptor::LoopbackAcceptor(ACCEPTED accepted)
    : acceptor_(context_, kAnyLoopbackPort), port_(acceptor_.local_endpoint().port()), accepted_(std::move(accepted))
{
    Accept();
    thread_ = std::thread([this] {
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
        if (error)
            return;
        accepted_(std::move(socket));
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
    return acceptor.local_endpoint().port();
}
