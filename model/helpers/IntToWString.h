#pragma once

#include <string>

// Decimal text of a number for command and display texts: no padding, a leading '-' for negatives.
std::string IntToWString(int value);
