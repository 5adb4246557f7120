#include "cubesdk/links/SerialPort.h"

#include "platform/SerialDevice.h"
#include "platform/SerialHandleTable.h"

#include <cstdint>
#include <span>

namespace qov2 {
namespace {

constexpr uint32_t kOpenWriteTimeoutMs = 3000;
constexpr size_t kSingleReadSize = 1024;


uint32_t TotalTimeout(uint32_t multiplier, uint32_t constant, size_t bytes)
{
    const uint64_t total = uint64_t{multiplier} * bytes + constant;
    return total > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(total);
}

} // namespace

bool CSerialPort::Open()
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    const int handle = CSerialHandleTable::GetInstance().Acquire(portNumber_);
    if (handle < 0)
        return false;
    handle_ = handle;
    // Remembered only; reads and writes apply them.
    timeouts_.readTotalMultiplier = 0;
    timeouts_.writeTotalMultiplier = 0;
    timeouts_.writeTotalConstant = kOpenWriteTimeoutMs;
    if (const auto current = GetSerialSettings(handle_))
        lineSettings_ = *current;
    return true;
}

bool CSerialPort::Configure(std::string_view settings)
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    if (handle_ < 0)
        return false;
    if (settings.empty())
        return true;
    const auto wanted = ParseSerialSettings(settings);
    if (!wanted)
        return false;
    if (*wanted == lineSettings_)
        return true;
    if (!SetSerialSettings(handle_, *wanted))
        return false;
    lineSettings_ = *wanted;
    return true;
}

bool CSerialPort::SetTimeouts(uint32_t timeoutMs)
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    if (handle_ < 0)
        return false;
    timeouts_.readInterval = timeoutMs;
    timeouts_.readTotalConstant = timeoutMs;
    timeouts_.writeTotalConstant = timeoutMs;
    return true;
}

uint32_t CSerialPort::Write(const std::vector<uint8_t>& frame)
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    if (handle_ < 0)
        return SERIAL_NOT_OPEN;
    CSerialHandleTable::GetInstance().PrepareWrite(handle_);
    if (frame.empty())
        return SERIAL_DONE;
    const uint32_t timeoutMs = TotalTimeout(timeouts_.writeTotalMultiplier, timeouts_.writeTotalConstant, frame.size());
    if (WriteSerialDevice(handle_, frame, timeoutMs))
        return SERIAL_DONE;
    // Let go of the line, so that the next send opens the device again.
    CSerialHandleTable::GetInstance().Release(handle_);
    handle_ = -1;
    return SERIAL_FAILED;
}

uint32_t CSerialPort::Read(uint32_t timeoutMs, std::vector<uint8_t>& buffer)
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    if (!SetTimeouts(timeoutMs))
        return SERIAL_FAILED;
    if (buffer.empty()) {
        buffer.resize(kSingleReadSize);
        const long got = ReadSerialDevice(handle_, buffer,
            TotalTimeout(timeouts_.readTotalMultiplier, timeouts_.readTotalConstant, buffer.size()));
        buffer.resize(got < 0 ? 0 : static_cast<size_t>(got));
        if (got < 0)
            return SERIAL_FAILED;
        return got > 0 ? SERIAL_DONE : SERIAL_TIMED_OUT;
    }
    for (size_t filled = 0; filled < buffer.size();) {
        const std::span<uint8_t> missing = std::span(buffer).subspan(filled);
        const long got = ReadSerialDevice(handle_, missing,
            TotalTimeout(timeouts_.readTotalMultiplier, timeouts_.readTotalConstant, missing.size()));
        if (got < 0)
            return SERIAL_FAILED;
        if (got == 0)
            return SERIAL_TIMED_OUT;
        filled += static_cast<size_t>(got);
    }
    return SERIAL_DONE;
}

bool CSerialPort::Close()
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    if (handle_ < 0 || !CSerialHandleTable::GetInstance().Release(handle_))
        return false;
    handle_ = -1;
    return true;
}

int CSerialPort::Handle() const
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    return handle_;
}

SERIAL_TIMEOUTS CSerialPort::Timeouts() const
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    return timeouts_;
}

SERIAL_SETTINGS CSerialPort::LineSettings() const
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    return lineSettings_;
}

} // namespace qov2
