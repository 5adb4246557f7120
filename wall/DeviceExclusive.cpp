/*
 * A device belongs to one wall alone only if the preview wall, the managed-device windows and all
 * other walls leave it free; the checks stop at the first use found.
 */
#include "wall/WindowClose.h"

#include "wall/MDeviceWall.h"
#include "wall/MultiWall.h"
#include "wall/PreviewWall.h"

bool IsDeviceExclusiveToWall(CMultiWall& multiWall, const std::string& deviceOid, const std::string& wallId,
                             bool lockWalls)
{
    if (!CPreviewWall::GetInstance().IsDeviceFree(deviceOid))
        return false;
    if (!ListLeavesDeviceFree(CMDeviceWall::GetInstance().Windows(), deviceOid, nullptr))
        return false;
    return multiWall.IsDeviceFreeOnOtherWalls(deviceOid, wallId, lockWalls);
}
