#pragma once

#include <string_view>

// Writes every byte to the descriptor, going on after a signal interrupts a write; false on any other
// failure. Allocates nothing, so it is safe inside a signal handler.
bool WriteAll(int fd, std::string_view bytes);
