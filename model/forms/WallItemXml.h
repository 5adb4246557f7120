#pragma once

#include "model/archive/XmlArchive.h"
#include "model/records/WallRecords.h"

// Brief wall form: base item, the unit grid, the unit size and the wall size.
void SaveWallBriefItem(CXmlArchive& item, const BASE_WALL_RESOURCE& wall);
// Detailed: the brief form, the cubes "lsp", the processor areas "pro" and "syncStartIndex".
void SaveWallItem(CXmlArchive& item, const WALL_RESOURCE& wall);
