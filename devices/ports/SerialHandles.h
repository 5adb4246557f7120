#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The serial lines of the device ports, shared with every other user of a port number through the process's
// serial handle table.

// The line of COM n with one more use. The first use opens it and applies the settings text, leaving the line
// untouched when rate, parity, data bits and stop bits already match; later uses do not apply theirs.
// -1 when the line cannot be opened: nothing is kept, so the next acquire tries again.
int AcquireSerialHandle(uint16_t portNumber, std::string_view settings);
// Drops one use; the last one closes the line, whatever the close answers.
void ReleaseSerialHandle(int handle);
// Readies the shared line without losing what another user queued (CSerialHandleTable::PrepareWrite), then
// writes every byte. False when the line fails or takes nothing for 2 s.
bool WriteSerialHandle(int handle, const uint8_t* bytes, size_t length);
