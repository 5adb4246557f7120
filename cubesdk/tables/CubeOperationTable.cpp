#include "cubesdk/tables/CubeOperationTable.h"

#include <utility>

namespace {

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

CUBE_OPERATION_TABLE table;
CUBE_OPERATION_TABLE lookup;

} // namespace

const CUBE_OPERATION_TABLE& CubeOperationTable()
{
    return table;
}

const CUBE_OPERATION_TABLE& CubeOperationLookup()
{
    return lookup;
}

void BuildOperationTable()
{
    for (const auto& [name, code] : BUILT_IN_OPERATIONS)
        table[name] = code;
}

void CopyOperationTable()
{
    for (const auto& [name, code] : table)
        lookup[name] = code;
}

CScopedCubeOperations::CScopedCubeOperations(const CUBE_OPERATION_TABLE& rows)
    : savedTable_(table), savedLookup_(lookup)
{
    for (const auto& [name, code] : rows) {
        table[name] = code;
        lookup[name] = code;
    }
}

CScopedCubeOperations::~CScopedCubeOperations()
{
    table = std::move(savedTable_);
    lookup = std::move(savedLookup_);
}

RESULT_STATUS ListCubeOperationNames(std::vector<std::string>& names)
{
    for (const auto& [name, code] : table)
        names.push_back(name);
    return RESULT_STATUS(MODULE_CUBESDK, 0);
}
