#pragma once

#include "platform/SerialLineUse.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The serial lines of the device ports, shared with every other user of a port number through the process's
// serial handle table.

// One more use of the line of COM n. The first use opens it and applies the settings text, leaving the line
// untouched when rate, parity, data bits and stop bits already match; later uses do not apply theirs. No use
// when the line cannot be opened: nothing is kept, so the next acquire tries again.
CSerialLineUse AcquireSerialHandle(uint16_t portNumber, std::string_view settings);
// Readies the shared line without losing what another user queued (CSerialLineAccess::PrepareWrite), then
// writes every byte in the same turn, however long a slow line that still drains takes; the answer counts the
// bytes written. Short of all when no device can be opened, or the line makes no progress for 2 s (what was queued
// before does not shrink, or the driver takes no byte of these): the line is then broken for every user of it, and
// the next write of any of them opens the device again. A device that hangs up during the write fails it too
// (DeviceGone), even when another device is at the path already: no piece of the bytes reaches that one.
SERIAL_WRITE WriteSerialHandle(const CSerialLineUse& line, const uint8_t* bytes, size_t length);
