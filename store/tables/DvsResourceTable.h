#pragma once

#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/MatrixResourceTable.h"

// DVS devices (type 0x1003, KOLM_DVS): stored and read as matrices, read into a DVS_RESOURCE.
using CDvsResourceTable = CMatrixKindResourceTable<DVS_RESOURCE, RT_DVS>;
