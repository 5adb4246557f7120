/*
 * Draws bitmaps 204 onward into the list, so that index i holds 204 + i. Icons and pixmaps are
 * handed out by index, empty when the index is out of range, and a static slot holds the process's
 * shared list.
 */
#include "gui/shell/views/ResourceImageList.h"

#include "gui/shell/views/ResourceBitmaps.h"

CResourceImageList::CResourceImageList()
{
    for (int i = 0; i < RESOURCE_IMAGE_COUNT; ++i)
        bitmaps_.push_back(DrawResourceBitmap(FIRST_RESOURCE_BITMAP + i));
}

QIcon CResourceImageList::Icon(int index) const
{
    return index >= 0 && index < Count() ? QIcon(bitmaps_[index]) : QIcon();
}

QPixmap CResourceImageList::Bitmap(int index) const
{
    return index >= 0 && index < Count() ? bitmaps_[index] : QPixmap();
}

RESOURCE_IMAGE_LIST_PTR& SharedResourceImageList()
{
    static RESOURCE_IMAGE_LIST_PTR list;
    return list;
}
