/*
 * Serial port record over a shared line: Open takes a use of the line from the handle table and
 * pushes it onto the port's list of uses, and Close pops one. Configure, Write, Read and Handle
 * act through the newest use. Every method takes the port's recursive lock, so Read can call
 * SetTimeouts while already holding it. Time-outs are only stored; each Write or Read turns them
 * into one total bound through TotalTimeout. A failed write drops every use, so IsOpen is false
 * until the next Open.
 */
#include "cubesdk/links/SerialPort.h"

#include "platform/SerialHandleTable.h"

#include <chrono>
#include <cstdint>
#include <span>

namespace qov2 {
namespace {

// The write bound after Open, until SetTimeouts changes it: with the multiplier at 0 it is 3000 ms
// whatever the frame size.
constexpr uint32_t kOpenWriteTimeoutMs = 3000;
constexpr size_t kSingleReadSize = 1024;

// Computes multiplier x bytes + constant in 64 bits and clamps it to UINT32_MAX; e.g. 10 x 1024 +
// 500 gives 10740, while UINT32_MAX x 2 clamps.
uint32_t TotalTimeout(uint32_t multiplier, uint32_t constant, size_t bytes)
{
    const uint64_t total = uint64_t{multiplier} * bytes + constant;
    return total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
}

} // namespace

bool CSerialPort::Open()
{
    const auto lock = Lock();
    CSerialLineUse use = CSerialHandleTable::GetInstance().Acquire(portNumber_);
    // No use was granted; the record keeps its earlier uses and settings.
    if (!use)
        return false;
    // Remembered only; reads and writes apply them.
    timeouts_.readTotalMultiplier = 0;
    timeouts_.writeTotalMultiplier = 0;
    timeouts_.writeTotalConstant = kOpenWriteTimeoutMs;
    // The line's current settings become the baseline that Configure compares against, so applying
    // the same text again leaves the device alone.
    if (const auto current = use.Access().Settings())
        lineSettings_ = *current;
    // Each Open adds one use; two Opens without a Close leave two uses, and Close must be called
    // as often.
    uses_.push_back(std::move(use));
    return true;
}

bool CSerialPort::Configure(std::string_view settings)
{
    const auto lock = Lock();
    if (uses_.empty())
        return false;
    // An empty text succeeds without parsing or touching the line.
    if (settings.empty())
        return true;
    const auto wanted = ParseSerialSettings(settings);
    if (!wanted)
        return false;
    if (*wanted == lineSettings_)
        return true;
    if (!uses_.back().Access().Apply(*wanted))
        return false;
    // Remembered only after Apply succeeded, so a failed apply keeps comparing against the old
    // settings.
    lineSettings_ = *wanted;
    return true;
}

bool CSerialPort::SetTimeouts(uint32_t timeoutMs)
{
    const auto lock = Lock();
    if (uses_.empty())
        return false;
    // The multipliers are left as they are (0 after Open), so each total is the time-out alone.
    timeouts_.readInterval = timeoutMs;
    timeouts_.readTotalConstant = timeoutMs;
    timeouts_.writeTotalConstant = timeoutMs;
    return true;
}

uint32_t CSerialPort::Write(const std::vector<uint8_t>& frame)
{
    const auto lock = Lock();
    if (uses_.empty())
        return SERIAL_NOT_OPEN;
    const std::chrono::milliseconds stallBound(
        TotalTimeout(timeouts_.writeTotalMultiplier, timeouts_.writeTotalConstant, frame.size()));
    bool written = false;
    {
        // Scoped so the line access ends before uses_ may be cleared below.
        CSerialLineAccess line = uses_.back().Access();
        // An empty frame only prepares the line; when preparing fails, no write is tried.
        written = line.PrepareWrite(stallBound) && (frame.empty() || line.Write(frame, stallBound));
    }
    if (written)
        return SERIAL_DONE;
    // The line is broken for every user of it; this port lets go of it as well, and its next send takes the line
    // again, whose next turn opens the device again.
    uses_.clear();
    return SERIAL_FAILED;
}

uint32_t CSerialPort::Read(uint32_t timeoutMs, std::vector<uint8_t>& buffer)
{
    const auto lock = Lock();
    // Also stores the time-out for later writes. It fails when the port holds no use, which guards
    // the uses_.back() below.
    if (!SetTimeouts(timeoutMs))
        return SERIAL_FAILED;
    CSerialLineAccess line = uses_.back().Access();
    // Empty buffer: one read of up to 1024 bytes, then the buffer shrinks to what came. Zero bytes
    // means a time-out; a negative count empties the buffer and fails.
    if (buffer.empty()) {
        buffer.resize(kSingleReadSize);
        const long got = line.Read(buffer,
            TotalTimeout(timeouts_.readTotalMultiplier, timeouts_.readTotalConstant, buffer.size()));
        buffer.resize(got < 0 ? 0 : static_cast<size_t>(got));
        if (got < 0)
            return SERIAL_FAILED;
        return got > 0 ? SERIAL_DONE : SERIAL_TIMED_OUT;
    }
    // Sized buffer: reads into the unfilled tail until it is full. Each pass gets its own bound,
    // so a trickling line can take longer in total than one time-out.
    for (size_t filled = 0; filled < buffer.size();) {
        const std::span<uint8_t> missing = std::span(buffer).subspan(filled);
        const long got = line.Read(missing,
            TotalTimeout(timeouts_.readTotalMultiplier, timeouts_.readTotalConstant, missing.size()));
        if (got < 0)
            return SERIAL_FAILED;
        // A read that got nothing ends the loop; the bytes read so far stay in the buffer, which
        // keeps its size.
        if (got == 0)
            return SERIAL_TIMED_OUT;
        filled += static_cast<size_t>(got);
    }
    return SERIAL_DONE;
}

bool CSerialPort::Close()
{
    const auto lock = Lock();
    if (uses_.empty())
        return false;
    // Moved out and popped before Release, so the list no longer holds the use being given back.
    CSerialLineUse use = std::move(uses_.back());
    uses_.pop_back();
    return use.Release();
}

bool CSerialPort::IsOpen() const
{
    const auto lock = Lock();
    return !uses_.empty();
}

int CSerialPort::Handle() const
{
    const auto lock = Lock();
    return uses_.empty() ? -1 : uses_.back().Descriptor();
}

SERIAL_TIMEOUTS CSerialPort::Timeouts() const
{
    const auto lock = Lock();
    return timeouts_;
}

SERIAL_SETTINGS CSerialPort::LineSettings() const
{
    const auto lock = Lock();
    return lineSettings_;
}

} // namespace qov2
