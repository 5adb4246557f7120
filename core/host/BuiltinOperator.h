#pragma once

#include "model/records/UserRecords.h"

// The operator on whose behalf the administration window works: one process-wide record whose handle
// is the address of its process-wide holder, so it never equals a connection's number.
INNER_ONLINE_USER_RESOURCE& GetBuiltinOperator();

// Fills the built-in operator as the administrator "KOLM_CLIENT.admin"; done once at start-up.
void FillBuiltinOperator();
