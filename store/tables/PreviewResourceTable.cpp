/*
 * Adds only the preview type to the managed-device table.
 */
#include "store/tables/PreviewResourceTable.h"

#include "model/vocabulary/ResourceTypes.h"

CPreviewResourceTable::CPreviewResourceTable() : CMDeviceResourceTable(RT_PREVIEW)
{
}
