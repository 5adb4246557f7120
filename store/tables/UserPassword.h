#pragma once

#include "platform/CppSQLite3.h"

#include <string_view>

// Whether plain is the password of the account with this identifier. A plain password that an older version
// stored still verifies and is replaced by its hash at that moment. An empty password, an account without a
// row and a database error (written to the debugger output) never verify.
bool CheckAccountPassword(CppSQLite3DB& db, std::string_view userId, std::string_view plain);
