#pragma once

#include <string>

// The anti-ageing interval last written to any LCD panel, as its text; "1" until one is written. Panels
// do not report it, so their answers show this text. Shared by all cubes and threads.
std::string RememberedAntiAgingInterval();
void RememberAntiAgingInterval(std::string interval);
