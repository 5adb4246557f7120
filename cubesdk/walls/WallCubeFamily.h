#pragma once

#include "cubedrv/drivers/Projector.h"
#include "cubedrv/frames/CubeModelFamily.h"

// The families by which a wall's operations treat a cube: its link and its model.

// On the serial link, model "QK7140" or "L-764".
inline bool Is08LCDCube(const CProjector& cube)
{
    return cube.linkKind == CubeLinkKind::Tavik && IsCube08LCD(cube.model);
}

// On the serial link, a registered "LCD" model that is not an 08LCD panel.
inline bool IsQYRLCDCube(const CProjector& cube)
{
    return cube.linkKind == CubeLinkKind::Tavik && IsCubeQYRLCD(cube.model);
}

inline bool IsMarrowCube(const CProjector& cube)
{
    return cube.linkKind == CubeLinkKind::Marrow;
}
