/*
 * Shares one open descriptor per serial port number among its users, counting uses in each line.
 * Acquire opens the device on first use and lets prepareNew set it up, otherwise it adds a use;
 * Release drops one and at the last closes the line outside the lock, then removes it and wakes
 * Acquire calls waiting on that port.
 */
#include "platform/SerialHandleTable.h"

#include "platform/SerialDevice.h"
#include "platform/SerialPortResolver.h"

#include <limits>

CSerialHandleTable& CSerialHandleTable::GetInstance()
{
    // Never deleted, so no destructor runs for the table at exit.
    static CSerialHandleTable* const table = new CSerialHandleTable;
    return *table;
}

CSerialLineUse CSerialHandleTable::Acquire(
    uint16_t portNumber, const std::function<void(CSerialLineAccess&)>& prepareNew)
{
    std::unique_lock lock(mutex_);
    // Waits while Release is closing this port's line, so a new open does not meet the old close
    // on the same device.
    lineClosed_.wait(lock, [&] {
        const auto closing = lines_.find(portNumber);
        return closing == lines_.end() || !closing->second->closing_;
    });
    const auto found = lines_.find(portNumber);
    if (found != lines_.end()) {
        CSerialLine& line = *found->second;
        // A count at uint16_t's maximum refuses another user instead of wrapping.
        if (line.uses_.load() == std::numeric_limits<uint16_t>::max())
            return {};
        ++line.uses_;
        return CSerialLineUse(line);
    }
    const int descriptor = OpenSerialDevice(SerialPortPath(portNumber));
    if (descriptor < 0)
        return {};
    CSerialLine& line = *lines_.emplace(portNumber, std::make_unique<CSerialLine>(portNumber, descriptor))
                             .first->second;
    line.uses_ = 1;
    // prepareNew runs with the table lock held, so Acquire, Release and the queries on any port
    // wait for it.
    if (prepareNew) {
        CSerialLineAccess access(line);
        prepareNew(access);
    }
    return CSerialLineUse(line);
}

bool CSerialHandleTable::Release(CSerialLine& line)
{
    {
        std::lock_guard lock(mutex_);
        if (--line.uses_ > 0)
            return false;
        // closing_ keeps the entry in the map, so an Acquire for this port waits instead of
        // opening the device again.
        line.closing_ = true;
    }
    // A drain or a close can take its time on a real line; only the next user of this port waits for it.
    CSerialLineAccess(line).Close();
    {
        std::lock_guard lock(mutex_);
        lines_.erase(line.PortNumber());
    }
    lineClosed_.notify_all();
    return true;
}

std::optional<int> CSerialHandleTable::Descriptor(uint16_t portNumber) const
{
    std::lock_guard lock(mutex_);
    const auto found = lines_.find(portNumber);
    return found == lines_.end() ? std::nullopt : std::optional<int>(found->second->Descriptor());
}

uint16_t CSerialHandleTable::UseCount(uint16_t portNumber) const
{
    std::lock_guard lock(mutex_);
    const auto found = lines_.find(portNumber);
    return found == lines_.end() ? 0 : found->second->uses_.load();
}

bool CSerialHandleTable::Empty() const
{
    std::lock_guard lock(mutex_);
    return lines_.empty();
}
