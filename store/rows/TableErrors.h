#pragma once

#include "platform/ResultStatus.h"

#include <exception>

// What a table operation does with an exception that reached it: a database error goes to the debugger
// output; the answer is 0x40001:0xFFFFFFFF, or for a change of a resource row the constraint status.
RESULT_STATUS OperationFailure(const std::exception& error);
RESULT_STATUS ChangeFailure(const std::exception& error);
// Writes a database error to the debugger output; other exceptions are dropped silently.
void ReportDatabaseError(const std::exception& error);

// Runs an operation and answers 0x40001:0 or its failure.
template <class Operation>
RESULT_STATUS TryOperation(Operation&& operation)
{
    try {
        operation();
        return RESULT_STATUS(MODULE_RESDB, 0);
    } catch (const std::exception& error) {
        return OperationFailure(error);
    }
}

// Runs a change: status 0x40001:0 when it goes through, else its failure.
template <class Change>
void GuardChange(RESULT_STATUS& status, Change&& change)
{
    try {
        change();
        status = RESULT_STATUS(MODULE_RESDB, 0);
    } catch (const std::exception& error) {
        status = ChangeFailure(error);
    }
}
