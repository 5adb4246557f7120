#pragma once

#include "devices/ports/CommBase.h"

#include <string>

// A port as one request sends through it: the port begins the request (its waits for a slow peer start afresh),
// every call goes to the port, and the reason that the port gave for the first send of the request that failed is
// kept, so that an earlier request's failure is never taken for this one's.
class CPortSends final : public CCommBase {
public:
    explicit CPortSends(CCommBase& port) : port_(port) { port_.BeginRequest(); }

    bool Open(std::string_view url) override { return port_.Open(url); }
    bool Send(const uint8_t* bytes, size_t length) override
    {
        const bool sent = port_.Send(bytes, length);
        if (!sent && failure_.empty())
            failure_ = port_.Failure();
        return sent;
    }
    std::string Address() const override { return port_.Address(); }
    // Empty while every send of the request succeeded, or the port could not tell why one failed.
    std::string Failure() const override { return failure_; }

private:
    CCommBase& port_;
    std::string failure_;
};
