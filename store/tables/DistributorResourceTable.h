#pragma once

#include "model/vocabulary/ResourceTypes.h"
#include "store/tables/MatrixResourceTable.h"

// Distributors (type 0x1005, KOLM_DISTRIBUTOR): stored and read as matrices, read into a DISTRIBUTOR_RESOURCE.
using CDistributorResourceTable = CMatrixKindResourceTable<DISTRIBUTOR_RESOURCE, RT_DISTRIBUTOR>;
