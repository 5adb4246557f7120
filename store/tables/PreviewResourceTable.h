#pragma once

#include "store/tables/MDeviceResourceTable.h"

// Preview devices (type 0x1008, KOLM_PREVIEW): stored and read as managed devices, inputs only.
class CPreviewResourceTable : public CMDeviceResourceTable {
public:
    CPreviewResourceTable();
};
