#pragma once

#include "model/vocabulary/EnumNameMap.h"

// Process-wide names of the request codes, broadcast-message codes and camera (PTZ) commands,
// built on first use and read-only afterwards.
const CEnumNameMap& RequestCodeTable();
// Its default name "MESSAGE_NONE" belongs to no row, so that name reads as 0.
const CEnumNameMap& MessageCodeTable();
const CEnumNameMap& PtzCommandTable();
