#include "platform/SerialHandleTable.h"

#include "platform/SerialDevice.h"
#include "platform/SerialPortResolver.h"

#include <limits>

CSerialHandleTable& CSerialHandleTable::GetInstance()
{
    static CSerialHandleTable* const table = new CSerialHandleTable;
    return *table;
}

CSerialLineUse CSerialHandleTable::Acquire(
    uint16_t portNumber, const std::function<void(CSerialLineAccess&)>& prepareNew)
{
    std::lock_guard lock(mutex_);
    const auto found = lines_.find(portNumber);
    if (found != lines_.end()) {
        CSerialLine& line = *found->second;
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
    if (prepareNew) {
        CSerialLineAccess access(line);
        prepareNew(access);
    }
    return CSerialLineUse(line);
}

bool CSerialHandleTable::Release(CSerialLine& line)
{
    std::lock_guard lock(mutex_);
    if (--line.uses_ > 0)
        return false;
    const int descriptor = line.Descriptor();
    lines_.erase(line.PortNumber());
    // A failed close still frees the descriptor on Linux, so the line leaves the table either way.
    CloseSerialDevice(descriptor);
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
