#pragma once

#include "cubesdk/tables/AutoScreenProtect.h"
#include "platform/Event.h"

class CCubeWall;

// Under the wall's lock: starts the wall's protection thread unless one is running; an ended one is released
// first. The thread works on a copy of the wall's record as it is now.
void StartScreenProtect(CCubeWall& wall);

// The protection run of a wall with LCD cubes: the notice event, the notice period, then the open list per LCD
// cube (all at once with protectMode 1), each followed by the run time; the end event. A stop ends a wait at
// once; during a run step it closes the anti-ageing on all cubes first. Waits go through the clock; each list
// runs under the wall's operation lock. A wall without LCD cubes ends at once without an event.
void RunScreenProtect(CCubeWall& wall, const AUTO_SCREEN_PROTECT& record, CEvent& stop);
