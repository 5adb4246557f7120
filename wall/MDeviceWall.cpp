/*
 * Initialises the managed-device wall; there is nothing to set up, so it reports success.
 */
#include "wall/MDeviceWall.h"

RESULT_STATUS CMDeviceWall::Init()
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}
