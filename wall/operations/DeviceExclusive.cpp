/*
 * Checks whether a device is free for one wall: the preview wall must report it free, the device
 * wall's window list must leave it free, and IsDeviceFreeOnOtherWalls must agree; the checks stop
 * at the first failure.
 */
#include "wall/windows/WindowClose.h"

#include "wall/special/MDeviceWall.h"
#include "wall/special/PreviewWall.h"
#include "wall/walls/MultiWall.h"

bool IsDeviceExclusiveToWall(CMultiWall& multiWall, const std::string& deviceOid, const std::string& wallId,
                             bool lockWalls)
{
    if (!CPreviewWall::GetInstance().IsDeviceFree(deviceOid))
        return false;
    if (!ListLeavesDeviceFree(CMDeviceWall::GetInstance().Windows(), deviceOid, nullptr))
        return false;
    return multiWall.IsDeviceFreeOnOtherWalls(deviceOid, wallId, lockWalls);
}
