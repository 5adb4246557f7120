#pragma once

#include "platform/CppSQLite3.h"

#include <list>
#include <string>

// The signals of a pool in SIGNALCIRCLELIST. Writers and the deleter pass database errors on; the reader
// writes them to the debugger output and keeps the signals read before.
void ReadPoolSignals(CppSQLite3DB& db, const std::string& poolId, std::list<std::string>& signals);
// Replaces the pool's list; a signal listed twice is kept once.
void WritePoolSignals(CppSQLite3DB& db, const std::string& poolId, const std::list<std::string>& signals);
void DeletePoolSignals(CppSQLite3DB& db, const std::string& poolId);
