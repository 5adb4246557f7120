#include "store/tables/PreviewResourceTable.h"

#include "model/ResourceTypes.h"

CPreviewResourceTable::CPreviewResourceTable() : CMDeviceResourceTable(RT_PREVIEW)
{
}
