#pragma once

#include "cubedrv/CubeDriverTypes.h"
#include "cubesdk/ComBase.h"

#include <functional>
#include <memory>

// Creates the link of one kind for a new wall: the serial link (CCubeSDKTavikClient) or the Marrow link
// (CMarrowClient); null when it cannot be created.
std::unique_ptr<CComBase> CreateCubeLink(CubeLinkKind kind);

// For tests: links of their own, or none (a wall that cannot be built). An empty factory restores the real links.
using CubeLinkFactory = std::function<std::unique_ptr<CComBase>(CubeLinkKind)>;
CubeLinkFactory SetCubeLinkFactory(CubeLinkFactory factory);
