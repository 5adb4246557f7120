/*
 * Starts and stops the multi-wall manager; both steps do nothing, and Init reports success.
 */
#include "wall/MultiWall.h"

RESULT_STATUS CMultiWall::Init()
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CMultiWall::Uninit() {}
