#pragma once

#include "model/records/UserRecords.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

using ONLINE_USER_PTR = std::shared_ptr<INNER_ONLINE_USER_RESOURCE>;

// One client connection as the request dispatcher sees it: its login record, kept under the connection's lock,
// and its addresses. A connection is logged in once it holds a record with an identifier.
class CRequestConnection {
public:
    virtual ~CRequestConnection() = default;

    bool IsLoggedIn() const;
    // Copies the login record (empty before a login); true when logged in.
    bool GetLogin(ONLINE_USER_PTR& login) const;
    void SetLogin(ONLINE_USER_PTR login);

    // The number that tells this connection's login records apart.
    virtual int64_t Handle() const = 0;
    // The peer's dotted IP text, ":" and its port.
    virtual std::string PeerAddress() const = 0;
    // The dotted IP text of the address on which the connection was accepted.
    virtual std::string LocalAddress() = 0;

private:
    mutable std::mutex lock_;
    ONLINE_USER_PTR login_;
};
