#pragma once

#include "model/records/RoadRecords.h"
#include "model/records/WallGeometry.h"
#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"
#include "wall/stages/CubeSteps.h"

#include <list>

class CWall;

// Moves a cube window's device window from the cubes of fromRoads onto the cubes of toRoads, at the rectangle.
// allowedInputs are the inputs that the occupation of toRoads switched; a move back (forward false) swaps the
// roads' roles. The rectangle takes the SDK's answer only when the move succeeds: a failing SDK leaves a zero
// rectangle, which would wipe the window's own geometry on a move back. Answers the move's status.
RESULT_STATUS MoveCubeWindow(CWall& wall, const std::list<SPATH_ROAD>& fromRoads, WND_RECT& rect,
                             const std::list<SPATH_ROAD>& toRoads, int deviceHandle,
                             const CUBE_ALLOWED_INPUTS& allowedInputs, bool forward,
                             std::list<DEVICE_CMD_RESULT>& results);
