#pragma once

#include "cubesdk/CubeSdkTable.h"

// The SDK's own entries, which the host adapter installs at start-up. Until the SDK's walls exist, start,
// stop and the event callback succeed and every other entry finds no wall (0x30001:0x1009, also written
// into the result record it is given).
CUBE_SDK_TABLE CubeSdkEntries();
