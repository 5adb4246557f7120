/*
 * Sets up a wall over this bed's manager; the caller owns it.
 */
#include "wall/support/WallTestBed.h"

std::unique_ptr<CWall> CWallTestBed::SetUpWall(const std::shared_ptr<WALL_RESOURCE>& wall)
{
    auto made = std::make_unique<CWall>(multiWall);
    made->SetUp(wall);
    return made;
}
