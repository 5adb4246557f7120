#pragma once

#include "model/records/PlanRecords.h"
#include "platform/CppSQLite3.h"

#include <list>
#include <string>

// The steps of a scheme in SCHEME_EVENT, one row per step, in the order they were written. The action travels
// as its plan-action name. Writers and the deleter pass database errors on; the reader writes them to the
// debugger output and keeps the steps read before.

// Appends the steps; a row without a resource id is no step.
void ReadSchemeEvents(CppSQLite3DB& db, const std::string& planId, std::list<PLAN_STEP>& steps);
// Replaces every step of the scheme.
void WriteSchemeEvents(CppSQLite3DB& db, const std::string& planId, const std::list<PLAN_STEP>& steps);
void DeleteSchemeEvents(CppSQLite3DB& db, const std::string& planId);
