#pragma once

#include <chrono>

// The output queue of a serial line (SerialDevice.h): what was written and has not left yet.

// Waits until the output already queued has left the line; on a raw line without flow control that takes as long
// as the queued bytes need at the line's rate. Gives up (false) once the queue has not shrunk for the stall bound,
// as when a device stops taking bytes; its looks at the queue are spaced out on the program's clock.
bool DrainSerialDevice(int descriptor, std::chrono::milliseconds stallBound);
// Discards output that has not left yet, so that closing a failed line does not wait for it.
bool DiscardSerialOutput(int descriptor);

// How many bytes wait in a line's output queue, -1 on an error: what DrainSerialDevice looks at. Tests install
// their own, as a pseudo-terminal's queue always looks empty. Null restores the terminal's; the previous one is
// returned.
using SerialOutputQueue = long (*)(int descriptor);
SerialOutputQueue SetSerialOutputQueue(SerialOutputQueue queue);
