#pragma once

#include <chrono>
#include <cstdint>
#include <span>

// The output side of a serial line (SerialDevice.h): the bytes handed to its driver and the queue of those that have
// not left yet.

// Waits until the output already queued has left the line; on a raw line without flow control that takes as long
// as the queued bytes need at the line's rate. Gives up (false) once the queue has not shrunk for the stall bound,
// as when a device stops taking bytes; its looks at the queue are spaced out on the program's clock.
bool DrainSerialDevice(int descriptor, std::chrono::milliseconds stallBound);
// Discards output that has not left yet, so that closing a failed line does not wait for it.
bool DiscardSerialOutput(int descriptor);

// How many bytes wait in a line's output queue, -1 on an error (a device that went away).
long QueuedSerialOutput(int descriptor);
// Hands bytes to a line's driver as a write on its non-blocking descriptor does: how many it took, or -1 with errno
// set (EAGAIN while the driver's buffer is full, EIO once the device went away).
long WriteSerialOutput(int descriptor, std::span<const uint8_t> bytes);

// Tests install their own queue and write in place of the terminal's: a pseudo-terminal's queue always looks empty,
// and it takes at once what a serial driver's buffer takes only as its bytes leave the line. Null restores the
// terminal's; the previous one is returned.
using SerialOutputQueue = long (*)(int descriptor);
SerialOutputQueue SetSerialOutputQueue(SerialOutputQueue queue);
using SerialOutputWrite = long (*)(int descriptor, std::span<const uint8_t> bytes);
SerialOutputWrite SetSerialOutputWrite(SerialOutputWrite write);
