/*
 * Puts a QOV3 item header with the item code and the frame's length in front of a driver frame,
 * then appends the frame.
 */
#include "cubesdk/walls/MarrowItems.h"

#include "cubedrv/qov3/QOV3Item.h"

CubeBytes WrapMarrowItem(uint16_t itemCode, const CubeBytes& frame)
{
    CubeBytes item;
    WriteQOV3ItemHeader(static_cast<uint16_t>(frame.size()), item, itemCode);
    item.insert(item.end(), frame.begin(), frame.end());
    return item;
}
