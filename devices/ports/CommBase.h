#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A device port: carries the command bytes of a matrix script to the device that a URL addresses.
class CCommBase {
public:
    virtual ~CCommBase() = default;
    virtual bool Open(std::string_view url) = 0;
    virtual bool Send(const uint8_t* bytes, size_t length) = 0;
    virtual std::string Address() const = 0;
    // Why the last Open or Send failed, as a line for the operator that names the port; empty after one that
    // succeeded, and from a port that cannot tell.
    virtual std::string Failure() const { return {}; }
    // The sends of a new request follow: a port that bounds its waits for a slow peer per request starts afresh.
    virtual void BeginRequest() {}

protected:
    CCommBase() = default;
    CCommBase(const CCommBase&) = delete;
    CCommBase& operator=(const CCommBase&) = delete;
};
