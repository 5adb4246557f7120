#pragma once

#include "cubesdk/entries/CubeSdkTable.h"

// The SDK's own entries, which the host adapter installs at start-up.
CUBE_SDK_TABLE CubeSdkEntries();
