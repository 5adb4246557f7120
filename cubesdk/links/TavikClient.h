#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qov2 {

// Where the Tavik serial-bridge service listens. Only kept: frames go straight to local serial ports.
struct TAVIK_CLIENT_INFO {
    std::string host;
    int32_t port = 0;
};

// The client of the Tavik service; while the SDK holds one, its Tavik links send.
class CTavikClient {
public:
    explicit CTavikClient(TAVIK_CLIENT_INFO info) : info_(std::move(info)) {}
    virtual ~CTavikClient() = default;
    CTavikClient(const CTavikClient&) = delete;
    CTavikClient& operator=(const CTavikClient&) = delete;

    const TAVIK_CLIENT_INFO& Info() const { return info_; }

private:
    TAVIK_CLIENT_INFO info_;
};

class CInnerClient : public CTavikClient {
public:
    using CTavikClient::CTavikClient;
};

std::unique_ptr<CInnerClient> CreateInnerClient(const std::string& host, int32_t port);

} // namespace qov2
