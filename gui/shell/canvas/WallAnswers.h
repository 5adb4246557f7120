#pragma once

#include "platform/ResultStatus.h"

#include <string>

// The wall's answer to a window operation of the canvas in words, as the status bar tells it after "No Channel: ";
// empty for a code that has no name here.
std::string WallAnswerText(const RESULT_STATUS& status);
