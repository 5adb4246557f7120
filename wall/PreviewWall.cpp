/*
 * Keeps the preview wall's window list, tagged with the preview identifier at construction, and
 * treats a device as free when that list uses it only through IP-video outputs.
 */
#include "wall/PreviewWall.h"

#include "spath/graph/SignalTypes.h"
#include "wall/WallTexts.h"

#include <set>

CPreviewWall::CPreviewWall()
{
    windows_->SetWallId(std::string(kPreviewWallId));
}

RESULT_STATUS CPreviewWall::Init()
{
    return RESULT_STATUS(MODULE_SERVER, 0);
}

void CPreviewWall::ReleasePreviewModule() {}

bool CPreviewWall::IsDeviceFree(const std::string& oid)
{
    static const std::set<int> ipVideoOutputs{ST_IPVIDEO};
    return ListLeavesDeviceFree(*windows_, oid, &ipVideoOutputs);
}
