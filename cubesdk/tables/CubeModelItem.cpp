/*
 * Copies a model info's fields into a model item and resets the item's index to 255.
 */
#include "cubesdk/tables/CubeModelItem.h"

void FillCubeModelItem(const CUBE_MODEL_INFO& info, CUBE_MODEL_ITEM& item)
{
    item.index = 255;
    item.model = info.model;
    item.family = info.family;
    item.link = info.link;
    item.flag = info.flag;
    item.firstValue = info.firstValue;
    item.secondValue = info.secondValue;
    item.width = info.width;
    item.height = info.height;
}
