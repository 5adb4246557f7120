#pragma once

#include "model/records/WndOpResult.h"

// Makes target a copy of source, item results included; what target held before is dropped.
void CopyDeviceCmdResult(const DEVICE_CMD_RESULT& source, DEVICE_CMD_RESULT& target);
