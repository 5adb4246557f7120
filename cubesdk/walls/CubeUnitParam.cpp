/*
 * Builds the SDK's cube record from the host's resource. For example, an index of x 300 and y 2
 * gives row 2 and column 44.
 */
#include "cubesdk/walls/CubeUnitParam.h"

#include "cubesdk/walls/CubePosition.h"

CUBE_UNIT_PARAM MakeCubeUnitParam(const CUBE_RESOURCE& cube)
{
    const CUBE_POSITION position = PackCubePosition(cube.index);
    return CUBE_UNIT_PARAM{cube.oid, position.row, position.column, cube.model, cube.ctrlstring, cube.engine,
        cube.mcu, cube.fpga, cube.flash};
}
