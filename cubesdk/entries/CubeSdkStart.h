#pragma once

#include "platform/ResultStatus.h"

#include <string>
#include <vector>

// Starts the SDK: the communication recorder, the cancel event, the operation, model and OSD key tables, the
// two service addresses from the URLs (a Marrow URL gives the host and message port, a Tavik URL host and
// port; others are passed over), a fresh Tavik client without walls, an empty cube index and the settings of
// the SDK folder. Always 0x30001:0.
RESULT_STATUS InitCubeSDK(const std::vector<std::string>& urls);
// Stops it: resets the cancel event, closes and forgets the Marrow sockets, closes every wall and link and
// closes the communication log. Always 0x30001:0.
RESULT_STATUS UninitCubeSDK();
