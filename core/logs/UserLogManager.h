#pragma once

#include "core/logs/SQLiteManager.h"

// The user-operation log of the request dispatcher. No user-log table is defined, so it is never opened and
// the records of requests are built and dropped.
class CUserLogManager : public CSQLiteManager {};
