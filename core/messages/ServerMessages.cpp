/*
 * Builds the user session messages. The login constructor moves its texts into the fields and
 * hands its code to VMSG. The logout constructor reuses it with MESSAGE_USER_LOGOUT and adds its
 * own reason and time.
 */
#include "core/messages/ServerMessages.h"

#include "model/helpers/TimeText.h"

#include <utility>

MSG_USER_LOGIN::MSG_USER_LOGIN(
    std::string oid, std::string name, std::string loginTimeText, std::string peerAddressText, uint32_t messageCode)
    : VMSG(messageCode),
      userOid(std::move(oid)),
      userName(std::move(name)),
      loginTime(std::move(loginTimeText)),
      peerAddress(std::move(peerAddressText))
{
}

MSG_USER_LOGOUT::MSG_USER_LOGOUT(
    std::string oid, std::string name, std::string loginTimeText, std::string peerAddressText, int32_t logoutReason)
    : MSG_USER_LOGIN(std::move(oid), std::move(name), std::move(loginTimeText), std::move(peerAddressText),
          MESSAGE_USER_LOGOUT),
      reason(logoutReason)
{
    // The logout time is filled in here, when the message is built. The login time is only the
    // text the caller passed.
    GetUtcDateTimeText(logoutTime);
}
