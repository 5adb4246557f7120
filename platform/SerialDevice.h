#pragma once

#include "platform/SerialSettings.h"
#include "platform/SerialWrite.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// A serial line on termios, reached by its descriptor. The line is raw: bytes pass unchanged,
// with no echo, no CR/LF translation and no XON/XOFF handling. No call waits without bound.

// Opens the device for reading and writing, exclusively, without waiting for a modem line,
// and makes it raw. -1 when it cannot be opened or is no terminal.
int OpenSerialDevice(const std::string& path);
// Closes the descriptor; false when the close reported an error (the descriptor is gone either way).
bool CloseSerialDevice(int descriptor);

std::optional<SERIAL_SETTINGS> GetSerialSettings(int descriptor);
// Standard rates go through cfsetspeed, any other rate through termios2. 1.5 stop bits apply as 2,
// with 5 data bits only; otherwise the apply fails.
bool SetSerialSettings(int descriptor, const SERIAL_SETTINGS& settings);
// How many line settings reached a device in this process, so tests see that unchanged settings are not applied.
uint64_t SerialSettingsApplied();

// Whether the line hung up or failed: its device went away, as an unplugged adapter's does.
bool SerialDeviceHungUp(int descriptor);
// Discards unread input.
bool DiscardSerialInput(int descriptor);
// Writes every byte, however long a slow line takes: Stalled once the driver took no byte for the stall bound (its
// buffer full and nothing leaving the line), DeviceGone when the line fails under the write; either way with the
// count of the bytes written before. Its looks at a full line are spaced out on the program's clock.
SERIAL_WRITE WriteSerialDevice(int descriptor, std::span<const uint8_t> bytes, std::chrono::milliseconds stallBound);
// Reads until the buffer is full or the time-out passes: the count read, -1 on an error or a hang-up.
long ReadSerialDevice(int descriptor, std::span<uint8_t> buffer, uint32_t timeoutMs);
