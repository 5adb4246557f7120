/*
 * Specific outcomes count up from 0x1000, success is 0 and a general failure has all bits set.
 * ResDbStatus pairs one of these codes with the module.
 */
#pragma once

#include "platform/ResultStatus.h"

#include <cstdint>

// Status codes of the resource database, carried with the tag MODULE_RESDB.
inline constexpr uint32_t RESDB_OK = 0;
inline constexpr uint32_t RESDB_NOT_SUPPORTED = 0x1000;
inline constexpr uint32_t RESDB_NOT_CHANGED = 0x1001;
// MapConstraintError chooses among the four constraint codes by the column named in the error text
// and whether it mentions "unique".
inline constexpr uint32_t RESDB_NAME_NOT_UNIQUE = 0x1002;
inline constexpr uint32_t RESDB_OID_NOT_UNIQUE = 0x1003;
inline constexpr uint32_t RESDB_NAME_CONSTRAINT = 0x1004;
inline constexpr uint32_t RESDB_OID_CONSTRAINT = 0x1005;
inline constexpr uint32_t RESDB_NO_CONNECTION = 0x1006;
inline constexpr uint32_t RESDB_GROUP_CYCLE = 0x1007;
inline constexpr uint32_t RESDB_FAILED = 0xFFFFFFFF;

// Being constexpr, it can build statuses in constant expressions. TableErrors shows the module
// part as 0x40001.
constexpr RESULT_STATUS ResDbStatus(uint32_t code)
{
    return RESULT_STATUS(MODULE_RESDB, code);
}
