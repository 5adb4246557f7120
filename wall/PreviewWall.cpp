#include "wall/PreviewWall.h"

RESULT_STATUS CPreviewWall::Init()
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CPreviewWall::ReleasePreviewModule() {}
