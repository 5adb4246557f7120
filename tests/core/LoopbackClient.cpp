#include "LoopbackClient.h"

#include "platform/Text.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

sockaddr_in Loopback(uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Reads the little-endian word that starts at byte index*4; for example, the bytes 01 02 00 00
// give 0x0201.
uint32_t Word(const std::string& bytes, size_t index)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= uint32_t{static_cast<uint8_t>(bytes[index * 4 + i])} << (8 * i);
    return value;
}

void PutWord(std::string& bytes, size_t index, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[index * 4 + i] = static_cast<char>(value >> (8 * i));
}

} // namespace

// A failed connect closes the socket, and a failed socket() already left -1, so in both cases
// Connected() reports false.
CLoopbackClient::CLoopbackClient(uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
{
    const sockaddr_in address = Loopback(port);
    if (socket_ >= 0 && ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        Close();
}

CLoopbackClient::~CLoopbackClient()
{
    Close();
}

// The address starts zeroed, so if getsockname fails the result is port 0.
uint16_t CLoopbackClient::LocalPort() const
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

bool CLoopbackClient::Send(const std::string& bytes)
{
    // send may write only part of the data, so it is called again for the rest. MSG_NOSIGNAL makes
    // a closed peer give an error return instead of a SIGPIPE.
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t done = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (done <= 0)
            return false;
        sent += static_cast<size_t>(done);
    }
    return true;
}

std::optional<std::string> CLoopbackClient::Read(size_t count, std::chrono::milliseconds bound)
{
    // One deadline covers the whole read, and each poll waits only the time that is left; a count
    // of 0 returns an empty string at once.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    std::string bytes(count, '\0');
    for (size_t got = 0; got < count;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{socket_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return std::nullopt;
        const ssize_t done = ::recv(socket_, bytes.data() + got, count - got, 0);
        // recv returning 0 means the peer closed before enough bytes came.
        if (done <= 0)
            return std::nullopt;
        got += static_cast<size_t>(done);
    }
    return bytes;
}

bool CLoopbackClient::WaitClosed(std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{socket_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char scratch[4096];
        const ssize_t done = ::recv(socket_, scratch, sizeof scratch, 0);
        // Incoming data is thrown away. Only an orderly close or a reset counts as closed, and any
        // other recv error goes round the loop again until the deadline.
        if (done == 0 || (done < 0 && errno == ECONNRESET))
            return true;
    }
}

void CLoopbackClient::Close()
{
    if (socket_ >= 0)
        ::close(socket_);
    // Setting -1 makes a second Close, such as the one in the destructor, do nothing.
    socket_ = -1;
}

namespace {

// Binds the socket to a port the system picks and answers that port.
uint16_t BindAnyLoopbackPort(int socket)
{
    // Port 0 lets the system pick a port, and getsockname reads back the one it chose; the bind
    // result is not checked.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

} // namespace

uint16_t FreeLoopbackPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    const uint16_t port = BindAnyLoopbackPort(probe);
    ::close(probe);
    return port;
}

CRefusingLoopbackPort::CRefusingLoopbackPort()
    : socket_(::socket(AF_INET, SOCK_STREAM, 0)), port_(BindAnyLoopbackPort(socket_))
{
}

CRefusingLoopbackPort::~CRefusingLoopbackPort()
{
    ::close(socket_);
}

std::string Utf16Le(const std::string& text)
{
    std::string bytes;
    for (const char16_t unit : Utf8ToUtf16(text)) {
        // Low byte first in each unit; for example, "A" becomes 41 00.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string Frame(uint32_t code, const std::string& body, uint32_t word0)
{
    std::string frame(32, '\0');
    PutWord(frame, 0, word0);
    PutWord(frame, 1, code);
    for (uint32_t word = 2; word < 7; ++word)
        PutWord(frame, word, word * 0x01010101u);
    // Word 7 holds the body's length in bytes, not in characters.
    PutWord(frame, 7, static_cast<uint32_t>(body.size()));
    return frame + body;
}

std::optional<REPLY_FRAME> ReadFrame(CLoopbackClient& client)
{
    const std::optional<std::string> header = client.Read(32);
    if (!header)
        return std::nullopt;
    REPLY_FRAME frame;
    for (size_t word = 0; word < 8; ++word)
        frame.words.push_back(Word(*header, word));
    const std::optional<std::string> body = client.Read(frame.words[7]);
    if (!body)
        return std::nullopt;
    // An odd final byte in the body is ignored, since only whole two-byte units are decoded.
    std::u16string text(body->size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(static_cast<uint8_t>((*body)[2 * i]) | static_cast<uint8_t>((*body)[2 * i + 1]) << 8);
    frame.body = Utf16ToUtf8(text);
    return frame;
}
