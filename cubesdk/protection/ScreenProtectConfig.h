#pragma once

#include "platform/ResultStatus.h"

#include <string>

// The two configuration sections of the screen protection that reach the walls; both hold the wall-map lock.

// Drops the settings of walls that are gone and gives the rest as a document; 0x30001:0.
RESULT_STATUS GetAutoScreenProtectConfig(std::string& text);
// Stops every wall's protection thread and waits for it; 0x30001:0.
RESULT_STATUS CancelScreenProtect();
