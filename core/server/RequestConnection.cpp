/*
 * Guards a connection's login record with its own mutex, so handler threads and the close path see
 * it consistently.
 */
#include "core/server/RequestConnection.h"

#include <utility>

namespace {

bool HoldsIdentifier(const ONLINE_USER_PTR& login)
{
    // A record with an empty identifier counts as logged out.
    return login && !login->oid.empty();
}

} // namespace

bool CRequestConnection::IsLoggedIn() const
{
    std::lock_guard lock(lock_);
    return HoldsIdentifier(login_);
}

bool CRequestConnection::GetLogin(ONLINE_USER_PTR& login) const
{
    std::lock_guard lock(lock_);
    login = login_;
    return HoldsIdentifier(login);
}

void CRequestConnection::SetLogin(ONLINE_USER_PTR login)
{
    std::lock_guard lock(lock_);
    login_ = std::move(login);
}
