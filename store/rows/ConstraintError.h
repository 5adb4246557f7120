#pragma once

#include "platform/ResultStatus.h"

#include <string_view>

// Status of a failed change from the database's error text: which column the constraint names
// ("NAME" before "OID") and whether it is a uniqueness constraint.
RESULT_STATUS MapConstraintError(std::string_view errorText);
