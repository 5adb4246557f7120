#pragma once

#include "platform/SerialSettings.h"
#include "platform/SerialWrite.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

// One open serial device, shared by every user of its port number. Users reach it only in turns
// (CSerialLineAccess): one user's drain, discard, write, read or change of settings never interleaves with another
// user's, so the users of one line reach it in order, while the users of other lines never wait for it.
// A device that fails breaks the line for every user of it: the device is closed, and the next turn of any user
// opens the port's device again, as it is found then (an adapter plugged in again), with the line's settings.
class CSerialLine {
public:
    CSerialLine(uint16_t portNumber, int descriptor);
    CSerialLine(const CSerialLine&) = delete;
    CSerialLine& operator=(const CSerialLine&) = delete;

    uint16_t PortNumber() const { return portNumber_; }
    // -1 while the line is broken.
    int Descriptor() const { return descriptor_.load(); }

private:
    friend class CSerialLineAccess;
    friend class CSerialHandleTable;

    const uint16_t portNumber_;
    // Changed only in a turn; read outside one only to tell lines apart.
    std::atomic<int> descriptor_;
    // What a device opened again is given. In a turn.
    std::optional<SERIAL_SETTINGS> settings_;
    std::mutex turn_;
    // Changed under the table's lock; a turn reads it to know whether another user may wait for input.
    std::atomic<uint16_t> uses_{0};
    // Under the table's lock: the last use is closing the device, so the line is no longer handed out.
    bool closing_ = false;
};

// One user's turn on a line: the line's lock is held while the object lives. Until the turn has reached a device,
// each operation first opens the device again when the line broke or its device hung up; it fails when the device
// cannot be opened. From then on the turn keeps to the device it reached: once that device hung up or the line
// broke, every further operation of the turn fails, even when another device is at the path already, so one
// user's command or reply never spans two devices. The next turn opens the device found then.
class CSerialLineAccess {
public:
    explicit CSerialLineAccess(CSerialLine& line) : line_(line), turn_(line.turn_) {}
    CSerialLineAccess(const CSerialLineAccess&) = delete;
    CSerialLineAccess& operator=(const CSerialLineAccess&) = delete;

    // Readies the line for this user's write without losing what another user of it queued: output already
    // queued drains instead of being discarded, and unread input, which may be the reply another user waits for,
    // is discarded only while the line has a single use. A drain that makes no progress for the stall bound
    // breaks the line (Stalled, or DeviceGone when the device hung up meanwhile). NotOpened when no device could
    // be opened, DeviceGone when the device that the turn reached is gone.
    SERIAL_WRITE PrepareWrite(std::chrono::milliseconds stallBound);
    // As WriteSerialDevice, and NotOpened or DeviceGone as PrepareWrite; a failed write breaks the line.
    SERIAL_WRITE Write(std::span<const uint8_t> bytes, std::chrono::milliseconds stallBound);
    // As ReadSerialDevice.
    long Read(std::span<uint8_t> buffer, uint32_t timeoutMs);
    std::optional<SERIAL_SETTINGS> Settings();
    bool Apply(const SERIAL_SETTINGS& settings);

private:
    friend class CSerialHandleTable;

    // The device of a whole line, opened again when the line broke or hung up before the turn reached a device;
    // -1 when it cannot be opened, or when the device the turn reached is gone.
    int Device();
    // Why Device() found none: the turn never reached one, or the one it reached is gone.
    SerialWriteEnd NoDevice() const;
    // Closes the device without waiting for what it cannot take any more.
    void Break();
    // For the last use: closes the device once what was queued left it, or the drain gave up.
    void Close();

    CSerialLine& line_;
    std::lock_guard<std::mutex> turn_;
    // Whether an operation of this turn reached a device.
    bool reached_ = false;
};
