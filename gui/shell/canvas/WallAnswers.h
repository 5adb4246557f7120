#pragma once

#include "model/records/WndOpResult.h"
#include "platform/ResultStatus.h"

#include <string>

// The wall's answer to a window operation of the canvas in words, as the status bar tells it after "No Channel: ";
// empty for a code that has no name here.
std::string WallAnswerText(const RESULT_STATUS& status);

// Whether the wall's first result tells a failed open, move or replace: no result, a code other than 0 and 1, or,
// when a window copy is needed, none.
bool WallRefused(const WND_STATUSTREE_LIST& results, bool needWindow);
