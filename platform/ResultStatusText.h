#pragma once

#include "platform/ResultStatus.h"

#include <string>

// A status as the operator's lines show it: module tag and code in hex, as "0x30001:0x1011".
std::string ResultStatusText(RESULT_STATUS status);
