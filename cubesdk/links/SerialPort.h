#pragma once

#include "platform/SerialLineUse.h"
#include "platform/SerialSettings.h"

#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace qov2 {

// Answers of the port's writes and reads.
enum SERIAL_ANSWER : uint32_t { SERIAL_DONE = 0, SERIAL_FAILED = 1, SERIAL_NOT_OPEN = 2, SERIAL_TIMED_OUT = 3 };

// How long the port's reads may wait and its writes may go without progress, in milliseconds: a total of
// multiplier x bytes + constant.
struct SERIAL_TIMEOUTS {
    uint32_t readInterval = 0;
    uint32_t readTotalMultiplier = 0;
    uint32_t readTotalConstant = 0;
    uint32_t writeTotalMultiplier = 0;
    uint32_t writeTotalConstant = 0;

    friend bool operator==(const SERIAL_TIMEOUTS&, const SERIAL_TIMEOUTS&) = default;
};

// One local serial port of the cube SDK. It reaches the device only through the uses of the shared line that it
// holds (CSerialHandleTable), one per Open not yet closed, and forgets the descriptor with the last of them. Its lock
// guards the record; line settings and time-outs are remembered, so unchanged ones are not applied.
class CSerialPort {
public:
    explicit CSerialPort(uint16_t portNumber) : portNumber_(portNumber) {}
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Held by a caller that opens, configures and uses the port in one go, so that no other thread closes it in
    // between; every operation takes it too.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(lock_); }

    // Takes one use of the port's line, opening the device when nobody holds it.
    bool Open();
    // Applies a settings text such as "115200,N,8,1"; an empty text keeps the line as it is.
    bool Configure(std::string_view settings);
    // Sets the read interval, the read total and the write total to the time-out.
    bool SetTimeouts(uint32_t timeoutMs);
    // Readies the shared line (CSerialLineAccess::PrepareWrite), then writes, both failing only once the line made no
    // progress for the write time-out: SERIAL_DONE, SERIAL_FAILED (the line is broken for every user and the port
    // gives back its uses, so that the next send opens the device again) or SERIAL_NOT_OPEN.
    uint32_t Write(const std::vector<uint8_t>& frame);
    // An empty buffer takes up to 1024 bytes in one read; a sized one is filled. SERIAL_DONE, SERIAL_FAILED or
    // SERIAL_TIMED_OUT (what a sized read got so far stays in the buffer).
    uint32_t Read(uint32_t timeoutMs, std::vector<uint8_t>& buffer);
    // Gives back one use; true when that closed the device.
    bool Close();

    uint16_t PortNumber() const { return portNumber_; }
    // Whether the port holds a use of its line (whose device the next turn opens again when the line broke).
    bool IsOpen() const;
    // The descriptor of the line while the port holds a use of a whole line, else -1.
    int Handle() const;
    SERIAL_TIMEOUTS Timeouts() const;
    SERIAL_SETTINGS LineSettings() const;

private:
    const uint16_t portNumber_;
    mutable std::recursive_mutex lock_;
    SERIAL_TIMEOUTS timeouts_;
    SERIAL_SETTINGS lineSettings_;
    std::vector<CSerialLineUse> uses_;
};

} // namespace qov2
