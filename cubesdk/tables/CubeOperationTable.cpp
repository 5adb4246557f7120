/*
 * Holds two maps from operation name to code. The listing table is filled from the nine built-in
 * rows, and a lookup copy is updated by CopyOperationTable, so BuildOperationTable has to run
 * first for the lookup to see the built-ins. CScopedCubeOperations saves both maps, adds its rows
 * to each and restores both when it is destroyed.
 */
#include "cubesdk/tables/CubeOperationTable.h"

#include <utility>

namespace {

// The codes are not consecutive, and each name here has its own code.
const std::pair<const char*, uint32_t> BUILT_IN_OPERATIONS[] = {
    {"CubePower", 0},
    {"OSDMENU", 17},
    {"FrameAdjust", 1001},
    {"ColorreviseRGBTemp", 1027},
    {"AddressCode", 1038},
    {"BacklightSetting", 1033},
    {"SignalOrigin", 1032},
    {"SaveMode", 1035},
    {"LoadMode", 1036},
};

CUBE_OPERATION_TABLE operationTable;
CUBE_OPERATION_TABLE operationLookup;

} // namespace

const CUBE_OPERATION_TABLE& CubeOperationTable()
{
    return operationTable;
}

const CUBE_OPERATION_TABLE& CubeOperationLookup()
{
    return operationLookup;
}

void BuildOperationTable()
{
    for (const auto& [name, code] : BUILT_IN_OPERATIONS)
        operationTable[name] = code;
}

// Only adds or overwrites. A name that is in the lookup but not in the table stays in the lookup.
void CopyOperationTable()
{
    for (const auto& [name, code] : operationTable)
        operationLookup[name] = code;
}

CScopedCubeOperations::CScopedCubeOperations(const CUBE_OPERATION_TABLE& rows)
    : savedTable_(operationTable), savedLookup_(operationLookup)
{
    for (const auto& [name, code] : rows) {
        operationTable[name] = code;
        operationLookup[name] = code;
    }
}

CScopedCubeOperations::~CScopedCubeOperations()
{
    operationTable = std::move(savedTable_);
    operationLookup = std::move(savedLookup_);
}

// Names come out in the map's sorted key order and are appended after whatever the vector already
// holds. The status is always success.
RESULT_STATUS ListCubeOperationNames(std::vector<std::string>& names)
{
    for (const auto& [name, code] : operationTable)
        names.push_back(name);
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}
