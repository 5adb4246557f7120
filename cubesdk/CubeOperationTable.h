#pragma once

#include <cstdint>
#include <map>
#include <string>

// Cube operations that operators and schemes address by name (names compare exactly) -> operation code.
using CUBE_OPERATION_TABLE = std::map<std::string, uint32_t>;

// The table that lists the operations.
const CUBE_OPERATION_TABLE& CubeOperationTable();
// The copy in which running and querying operations look names up.
const CUBE_OPERATION_TABLE& CubeOperationLookup();

// Sets the nine built-in rows, inserting those that are missing.
void BuildOperationTable();
// Sets every row of the operation table in the lookup.
void CopyOperationTable();
