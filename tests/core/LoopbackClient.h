#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A plain blocking TCP client on 127.0.0.1 for driving a listener; every wait is bounded.
class CLoopbackClient {
public:
    explicit CLoopbackClient(uint16_t port);
    ~CLoopbackClient();
    CLoopbackClient(const CLoopbackClient&) = delete;
    CLoopbackClient& operator=(const CLoopbackClient&) = delete;

    bool Connected() const { return socket_ >= 0; }
    uint16_t LocalPort() const;
    bool Send(const std::string& bytes);
    // Exactly that many bytes, or nothing when the peer closes or the time runs out first.
    std::optional<std::string> Read(size_t count, std::chrono::milliseconds bound = std::chrono::seconds(10));
    // True when the peer closes the connection (or resets it) within the time.
    bool WaitClosed(std::chrono::milliseconds bound = std::chrono::seconds(10));
    void Close();

private:
    int socket_ = -1;
};

// A port on 127.0.0.1 that nothing listened on a moment ago.
uint16_t FreeLoopbackPort();

// A port on 127.0.0.1 held bound without listening, so connects to it are refused for as long as it lives:
// neither another program nor the connecting socket itself (a self-connect) can take it meanwhile.
class CRefusingLoopbackPort {
public:
    CRefusingLoopbackPort();
    ~CRefusingLoopbackPort();
    CRefusingLoopbackPort(const CRefusingLoopbackPort&) = delete;
    CRefusingLoopbackPort& operator=(const CRefusingLoopbackPort&) = delete;

    uint16_t Port() const { return port_; }

private:
    int socket_ = -1;
    uint16_t port_ = 0;
};

// A request frame: the header words (word 7 replaced by the body's length) and the body bytes.
std::string Frame(uint32_t code, const std::string& body = {}, uint32_t word0 = 0);
// Text as UTF-16LE bytes.
std::string Utf16Le(const std::string& text);

struct REPLY_FRAME {
    std::vector<uint32_t> words;
    std::string body; // as UTF-8 text
};

// Reads one frame: the header, then the body of the length in word 7.
std::optional<REPLY_FRAME> ReadFrame(CLoopbackClient& client);
