#pragma once

#include "core/messages/BroadcastMessage.h"
#include "core/messages/DeviceReports.h"
#include "core/messages/MessageCodes.h"

#include <cstdint>
#include <string>

// A user's session, the base of the logout.
struct MSG_USER_LOGIN : VMSG {
    MSG_USER_LOGIN(std::string oid, std::string name, std::string loginTimeText, std::string peerAddressText,
        uint32_t messageCode = MESSAGE_USER_LOGIN);

    std::string userOid;
    std::string userName;
    std::string loginTime;
    // The peer's dotted IP text, a colon and the port.
    std::string peerAddress;
};

// A user left: the session, the logout time (UTC, "YYYY-MM-DD hh:mm:ss") and the reason, 0 when the
// connection closed.
struct MSG_USER_LOGOUT : MSG_USER_LOGIN {
    MSG_USER_LOGOUT(std::string oid, std::string name, std::string loginTimeText, std::string peerAddressText,
        int32_t logoutReason = 0);

    std::string logoutTime;
    int32_t reason;
};

// The warning table holds more than 1000 rows.
struct MSG_WARNCOUNTOVERFLOW : VMSG {
    MSG_WARNCOUNTOVERFLOW() : VMSG(MESSAGE_WARNCOUNT_OVERFLOW) {}
};

// A copy of a reported device warning.
struct MSG_WARN_INFO : VMSG {
    explicit MSG_WARN_INFO(const WARN_INFO& reported) : VMSG(MESSAGE_DEVICE_WARN), info(reported) {}
    WARN_INFO info;
};

// A copy of a reported device event.
struct MSG_EVENT_INFO : VMSG {
    explicit MSG_EVENT_INFO(const EVENT_INFO& reported) : VMSG(MESSAGE_DEVICE_EVENT), info(reported) {}
    EVENT_INFO info;
};
