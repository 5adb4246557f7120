#pragma once

#include <string>

// A time-ordered UUID text (8-4-4-4-12, lower-case hex): later calls sort after earlier ones,
// within this process also when the clock does not move.
std::string CreateSequentialUuid();
