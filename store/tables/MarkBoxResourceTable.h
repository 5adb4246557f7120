#pragma once

#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/MatrixResourceTable.h"

// Label boxes (type 0x100B, KOLM_LABEL_BOX): stored and read as matrices, read into a MARK_BOX_RESOURCE.
using CMarkBoxResourceTable = CMatrixKindResourceTable<MARK_BOX_RESOURCE, RT_LABEL_BOX>;
