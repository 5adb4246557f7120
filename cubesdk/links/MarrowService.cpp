/*
 * Talks to the Marrow service over TCP with Asio. The connect runs against a 200 ms deadline and
 * hands the caller a plain blocking descriptor. Each send or receive lends that descriptor to a
 * short-lived exchange object bounded by a shared time limit. Every message travels behind a
 * four-byte big-endian length. Registration sends the cube list, reads one reply and accepts it
 * when its first 32-bit value is zero.
 */
#include "cubesdk/links/MarrowService.h"

#include "cubesdk/links/CubeLinkState.h"
#include "cubesdk/links/MarrowMessages.h"
#include "platform/Clock.h"
#include "platform/RunAsioUntil.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <atomic>
#include <stdexcept>

namespace {

using Deadline = std::chrono::steady_clock::time_point;

constexpr uint32_t kMaxReplyLength = 0x4FFFFF;
constexpr uint32_t kCancelLookMs = 10;
constexpr auto kConnectWait = std::chrono::milliseconds(200);
constexpr uint32_t kBusyPauseMs = 100;

// Read when an exchange is built, so a new bound applies only to exchanges made afterwards.
std::atomic<std::chrono::milliseconds::rep> exchangeBoundMs{5000};

// Lends a caller's blocking socket to Asio for one send or receive within the exchange bound,
// and hands it back blocking.
class CMarrowExchange {
public:
    explicit CMarrowExchange(int descriptor)
        : socket_(context_),
          deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(exchangeBoundMs.load()))
    {
        socket_.assign(asio::ip::tcp::v4(), descriptor, failure_);
    }

    ~CMarrowExchange()
    {
        asio::error_code ignored;
        if (!socket_.is_open())
            return;
        socket_.native_non_blocking(false, ignored);
        // Releasing keeps the descriptor open when the Asio socket is destroyed; the caller still
        // owns it.
        socket_.release(ignored);
    }

    CMarrowExchange(const CMarrowExchange&) = delete;
    CMarrowExchange& operator=(const CMarrowExchange&) = delete;

    bool Write(const std::vector<uint8_t>& bytes)
    {
        return Transfer([&](auto done) { asio::async_write(socket_, asio::buffer(bytes), done); });
    }

    bool Read(uint8_t* bytes, size_t size)
    {
        return Transfer([&](auto done) { asio::async_read(socket_, asio::buffer(bytes, size), done); });
    }

private:
    template <class Start>
    bool Transfer(Start start)
    {
        // A stored failure, including one from assign, makes later transfers on the same exchange
        // fail at once, so a failed length read stops the body read.
        if (failure_)
            return false;
        const auto outcome = RunAsioUntil(context_, socket_, deadline_, start);
        // An empty outcome means the deadline passed, and it is stored as a time-out.
        if (!outcome) {
            failure_ = asio::error::timed_out;
            return false;
        }
        failure_ = *outcome;
        if (failure_ == asio::error::would_block || failure_ == asio::error::try_again ||
            failure_ == asio::error::no_buffer_space)
            SleepMs(kBusyPauseMs);
        return !failure_;
    }

    asio::io_context context_;
    asio::ip::tcp::socket socket_;
    Deadline deadline_;
    asio::error_code failure_;
};

} // namespace

bool ConnectMarrowMsgPort(const std::string& host, int& socket)
{
    // Set first, so every failure path leaves -1.
    socket = -1;
    asio::error_code error;
    // Only a dotted IPv4 literal is accepted; host names are not resolved here.
    const asio::ip::address_v4 address = asio::ip::make_address_v4(host, error);
    if (error)
        return false;
    asio::io_context context;
    asio::ip::tcp::socket connecting(context);
    connecting.open(asio::ip::tcp::v4(), error);
    // A reset event means the SDK is stopping: nobody waits for the service then.
    if (error || !CubeSdkCancelEvent().Wait(kCancelLookMs))
        return false;
    // The port is the shared message port, not one passed in.
    const asio::ip::tcp::endpoint service(address, MarrowServiceAddress().messagePort);
    const auto outcome = RunAsioUntil(context, connecting, std::chrono::steady_clock::now() + kConnectWait,
        [&](auto done) { connecting.async_connect(service, done); });
    if (!outcome || *outcome)
        return false;
    connecting.native_non_blocking(false, error);
    if (error)
        return false;
    socket = connecting.release(error);
    return !error;
}

bool SendMarrowMessage(const std::vector<uint8_t>& message, int socket)
{
    std::vector<uint8_t> framed;
    // A 22-byte message goes out as 00 00 00 16 followed by its 22 bytes.
    AppendBigEndianU32(framed, static_cast<uint32_t>(message.size()));
    framed.insert(framed.end(), message.begin(), message.end());
    return CMarrowExchange(socket).Write(framed);
}

bool ReceiveMarrowMessage(int socket, std::vector<uint8_t>& reply)
{
    CMarrowExchange exchange(socket);
    uint8_t prefix[4] = {};
    if (!exchange.Read(prefix, sizeof prefix))
        return false;
    const uint8_t* position = prefix;
    const uint32_t length = ReadBigEndianU32(position, prefix + sizeof prefix);
    // Zero and oversized lengths are refused before any buffer is allocated.
    if (length == 0 || length > kMaxReplyLength)
        return false;
    reply.assign(length, 0);
    return exchange.Read(reply.data(), reply.size());
}

bool RegisterMarrowCubes(int socket, uint32_t systemId, const std::vector<uint16_t>& cubeAddresses)
{
    std::vector<uint8_t> reply;
    if (!SendMarrowMessage(MakeMarrowRegistration(systemId, cubeAddresses), socket) ||
        !ReceiveMarrowMessage(socket, reply))
        return false;
    try {
        const uint8_t* position = reply.data();
        // A reply shorter than four bytes throws and counts as a refusal; bytes after the first
        // value are ignored.
        return ReadBigEndianU32(position, reply.data() + reply.size()) == 0;
    } catch (const std::out_of_range&) {
        return false;
    }
}

std::chrono::milliseconds SetMarrowExchangeBound(std::chrono::milliseconds bound)
{
    return std::chrono::milliseconds(exchangeBoundMs.exchange(bound.count()));
}
