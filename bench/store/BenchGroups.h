#pragma once

#include "platform/CppSQLite3.h"

#include <string>

// A signal group written by the group table as the administrator; a refused group ends the benchmark.
void InsertSignalGroup(CppSQLite3DB& db, const std::string& oid, const std::string& parent);
