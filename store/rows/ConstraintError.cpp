/*
 * Turns a database error text into a resource status by searching it for column names and the word
 * "unique", without regard to case.
 */
#include "store/rows/ConstraintError.h"

#include "platform/Text.h"
#include "store/rows/ResDbStatus.h"

RESULT_STATUS MapConstraintError(std::string_view errorText)
{
    const auto contains = [errorText](std::string_view word) { return FindNoCase(errorText, word) != std::string_view::npos; };
    const bool unique = contains("unique");
    // For example, "UNIQUE constraint failed: T.NAME" contains "unique" and "NAME", giving
    // RESDB_NAME_NOT_UNIQUE. Text naming neither column gives RESDB_FAILED.
    if (contains("NAME"))
        return ResDbStatus(unique ? RESDB_NAME_NOT_UNIQUE : RESDB_NAME_CONSTRAINT);
    if (contains("OID"))
        return ResDbStatus(unique ? RESDB_OID_NOT_UNIQUE : RESDB_OID_CONSTRAINT);
    return ResDbStatus(RESDB_FAILED);
}
