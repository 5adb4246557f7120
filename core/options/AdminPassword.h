#pragma once

#include "platform/PasswordHash.h"

#include <string>
#include <string_view>

// The administrator password of the administration window, kept in Config.INI (ADMIN/LoginPwd).

// A hash as it stands; a plain value of an older file cut to 15 characters; the build's default password when
// the key is missing or empty, or the file is missing or cannot be read, never the empty password.
CStoredPassword ReadAdminPassword(const std::string& configIniPath);

// Whether plain is the administrator password of the environment. A plain stored value is replaced by its hash,
// in Config.INI and in the environment, at the first successful check.
bool CheckAdminPassword(std::string_view plain);
