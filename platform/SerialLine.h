#pragma once

#include "platform/SerialSettings.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

// One open serial device, shared by every user of its port number. Users reach it only in turns
// (CSerialLineAccess): one user's drain, discard, write, read or change of settings never interleaves with another
// user's, so the users of one line reach it in order, while the users of other lines never wait for it.
class CSerialLine {
public:
    CSerialLine(uint16_t portNumber, int descriptor) : portNumber_(portNumber), descriptor_(descriptor) {}
    CSerialLine(const CSerialLine&) = delete;
    CSerialLine& operator=(const CSerialLine&) = delete;

    uint16_t PortNumber() const { return portNumber_; }
    int Descriptor() const { return descriptor_; }

private:
    friend class CSerialLineAccess;
    friend class CSerialHandleTable;

    const uint16_t portNumber_;
    const int descriptor_;
    std::mutex turn_;
    // Changed under the table's lock; a turn reads it to know whether another user may wait for input.
    std::atomic<uint16_t> uses_{0};
};

// One user's turn on a line: the line's lock is held while the object lives.
class CSerialLineAccess {
public:
    explicit CSerialLineAccess(CSerialLine& line) : line_(line), turn_(line.turn_) {}
    CSerialLineAccess(const CSerialLineAccess&) = delete;
    CSerialLineAccess& operator=(const CSerialLineAccess&) = delete;

    // Readies the line for this user's write without losing what another user of it queued: output already
    // queued drains instead of being discarded, and unread input, which may be the reply another user waits for,
    // is discarded only while the line has a single use.
    void PrepareWrite();
    // As WriteSerialDevice and ReadSerialDevice.
    bool Write(std::span<const uint8_t> bytes, uint32_t timeoutMs);
    long Read(std::span<uint8_t> buffer, uint32_t timeoutMs);
    std::optional<SERIAL_SETTINGS> Settings() const;
    bool Apply(const SERIAL_SETTINGS& settings);

private:
    CSerialLine& line_;
    std::lock_guard<std::mutex> turn_;
};
