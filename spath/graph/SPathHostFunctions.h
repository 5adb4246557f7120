#pragma once

#include "core/host/HostExports.h"

// The host functions that the route visitor uses. Without a debug-log function nothing is logged; without a
// look-up every resource the finder asks for is not found.
struct SPATH_HOST_FUNCTIONS {
    CreateDebugLogFunc* CreateDebugLog = nullptr;
    GetZOLTResouceExFunc* GetZOLTResouceEx = nullptr;
};

// Functions for the next start of the route visitor to use instead of the program's exports; a null member is
// looked up by name as usual.
void SetSPathHostFunctions(const SPATH_HOST_FUNCTIONS& functions);
// At the start of the route visitor: each installed function, else the program's export of that name.
const SPATH_HOST_FUNCTIONS& ResolveSPathHostFunctions();
// What the last start found.
const SPATH_HOST_FUNCTIONS& SPathHostFunctions();
