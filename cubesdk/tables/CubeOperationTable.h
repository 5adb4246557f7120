#pragma once

#include "platform/ResultStatus.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Cube operations that operators and schemes address by name (names compare exactly) -> operation code.
using CUBE_OPERATION_TABLE = std::map<std::string, uint32_t>;
// The operation that sets or names the synchronisation cube; the table does not hold it.
inline constexpr std::string_view SYNCHRONIZE_MODE_OPERATION = "QOV3_SynchronizeMode";

// The table that lists the operations.
const CUBE_OPERATION_TABLE& CubeOperationTable();
// The copy in which running and querying operations look names up.
const CUBE_OPERATION_TABLE& CubeOperationLookup();

// Sets the nine built-in rows, inserting those that are missing.
void BuildOperationTable();
// Sets every row of the operation table in the lookup.
void CopyOperationTable();

// For tests of operation codes that the built-in rows do not name: the rows are added to the table and the
// lookup while the object lives; both are restored afterwards.
class CScopedCubeOperations {
public:
    explicit CScopedCubeOperations(const CUBE_OPERATION_TABLE& rows);
    ~CScopedCubeOperations();
    CScopedCubeOperations(const CScopedCubeOperations&) = delete;
    CScopedCubeOperations& operator=(const CScopedCubeOperations&) = delete;

private:
    CUBE_OPERATION_TABLE savedTable_;
    CUBE_OPERATION_TABLE savedLookup_;
};

// Appends the names of the operation table, in its order; 0x30001:0.
RESULT_STATUS ListCubeOperationNames(std::vector<std::string>& names);
