#pragma once

#include "core/io/IoRef.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <shared_mutex>

class CRemoteClient;

// The connections of one server. The connections hold the set too, so one that closes while its server stops
// still finds it.
class CNetClients {
public:
    static constexpr size_t kMaxClients = 256;

    CNetClients();
    ~CNetClients();

    // False while the server does not accept, or when it holds kMaxClients already.
    bool Add(CRemoteClient& client);
    void Remove(CRemoteClient& client);
    // A closed connection leaves the set; a logged-in one that came with a task pool is announced with one
    // MSG_USER_LOGOUT, reason 0.
    void OnClientClosed(CRemoteClient& client);

    void Open();
    // Stops accepting, closes every connection and lets it go.
    void CloseAll();
    size_t Count() const;

private:
    mutable std::shared_mutex lock_;
    std::map<int64_t, CRefPtr<CRemoteClient>> clients_;
    bool accepting_ = false;
};
