#pragma once

#include <cstdint>
#include <optional>

// Any baud rate through termios2 (BOTHER). Kept apart because the kernel's termios2 header
// cannot share a file with the C library's termios.
bool SetSerialBaudRate(int descriptor, uint32_t rate);
std::optional<uint32_t> GetSerialBaudRate(int descriptor);
