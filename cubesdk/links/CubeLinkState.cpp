/*
 * Keeps the Tavik client and both service addresses in one static record behind a single mutex.
 * Each getter returns a copy taken under the lock, so a caller never holds a reference into the
 * shared record.
 */
#include "cubesdk/links/CubeLinkState.h"

#include <mutex>

namespace {

struct CUBE_LINK_STATE {
    std::mutex mutex;
    std::unique_ptr<qov2::CInnerClient> innerClient;
    TAVIK_SERVICE_ADDRESS tavik;
    MARROW_SERVICE_ADDRESS marrow;
};

CUBE_LINK_STATE& State()
{
    static CUBE_LINK_STATE state;
    return state;
}

} // namespace

void SetInnerClient(std::unique_ptr<qov2::CInnerClient> client)
{
    std::lock_guard lock(State().mutex);
    State().innerClient = std::move(client);
}

// Only whether a client is set is reported; the client itself is not lent out.
bool HasInnerClient()
{
    std::lock_guard lock(State().mutex);
    return State().innerClient != nullptr;
}

TAVIK_SERVICE_ADDRESS TavikServiceAddress()
{
    std::lock_guard lock(State().mutex);
    return State().tavik;
}

void SetTavikServiceAddress(const TAVIK_SERVICE_ADDRESS& address)
{
    std::lock_guard lock(State().mutex);
    State().tavik = address;
}

MARROW_SERVICE_ADDRESS MarrowServiceAddress()
{
    std::lock_guard lock(State().mutex);
    return State().marrow;
}

void SetMarrowServiceAddress(const MARROW_SERVICE_ADDRESS& address)
{
    std::lock_guard lock(State().mutex);
    State().marrow = address;
}

// A separate function-local static, not guarded by the record's mutex.
CEvent& CubeSdkCancelEvent()
{
    static CEvent cancel(true, true);
    return cancel;
}
