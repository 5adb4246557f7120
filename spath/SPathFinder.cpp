/*
 * Init and Uninit only set or clear the initialised flag, and both report status 0.
 */
#include "spath/SPathFinder.h"

RESULT_STATUS CSPathFinder::Init()
{
    initialised = true;
    return RESULT_STATUS(MODULE_SERVER, 0);
}

RESULT_STATUS CSPathFinder::Uninit()
{
    initialised = false;
    return RESULT_STATUS(MODULE_SERVER, 0);
}
