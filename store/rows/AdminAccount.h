#pragma once

#include "platform/Text.h"

#include <string_view>

// The built-in administrator's account: never restricted by rights, never given rights rows.
inline constexpr std::string_view ADMIN_USER_OID = "KOLM_CLIENT.admin";

inline bool IsAdministrator(std::string_view userId)
{
    return EqualsNoCase(userId, ADMIN_USER_OID);
}
