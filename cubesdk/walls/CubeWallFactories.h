#pragma once

#include "cubedrv/CubeDriverChoice.h"
#include "cubesdk/links/ComBase.h"

#include <functional>
#include <memory>
#include <string>

// What a new wall is made of. Tests put in links and drivers of their own; an empty factory restores the real ones.

// The link of one kind: the serial link (CCubeSDKTavikClient) or the Marrow link (CMarrowClient); null when it
// cannot be created.
std::unique_ptr<CComBase> CreateCubeLink(CubeLinkKind kind);
using CubeLinkFactory = std::function<std::unique_ptr<CComBase>(CubeLinkKind)>;
CubeLinkFactory SetCubeLinkFactory(CubeLinkFactory factory);

// The driver of one cube (CreateCubeDriver), null when the cube gets none.
std::unique_ptr<CProjector> CreateWallCubeDriver(
    const CUBE_DRIVER_PLACE& place, const std::string& cubeId, const CUBE_HARDWARE_TEXTS& hardware);
using CubeDriverFactory = std::function<std::unique_ptr<CProjector>(
    const CUBE_DRIVER_PLACE&, const std::string&, const CUBE_HARDWARE_TEXTS&)>;
CubeDriverFactory SetCubeDriverFactory(CubeDriverFactory factory);
