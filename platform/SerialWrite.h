#pragma once

#include <cstddef>

// How a write to a serial line ended.
enum class SerialWriteEnd {
    Written,
    // No device could be opened for it.
    NotOpened,
    // The line made no progress for the stall bound: its driver took no more bytes, or its output queue did not drain.
    Stalled,
    // The device went away under the write (it hung up, as a pulled-out adapter does).
    DeviceGone,
};

// The end of a write and how many of its bytes the line took; true when every byte was written.
struct SERIAL_WRITE {
    SerialWriteEnd end = SerialWriteEnd::Written;
    size_t written = 0;

    explicit operator bool() const { return end == SerialWriteEnd::Written; }
};
