#include "platform/SerialHandleTable.h"

#include "platform/SerialDevice.h"
#include "platform/SerialPortResolver.h"

#include <limits>

int CSerialHandleTable::Acquire(uint16_t portNumber)
{
    std::lock_guard lock(mutex_);
    const auto found = descriptors_.find(portNumber);
    if (found != descriptors_.end()) {
        uint16_t& uses = useCounts_[found->second];
        if (uses == std::numeric_limits<uint16_t>::max())
            return -1;
        ++uses;
        return found->second;
    }
    const int descriptor = OpenSerialDevice(SerialPortPath(portNumber));
    if (descriptor < 0)
        return -1;
    descriptors_[portNumber] = descriptor;
    useCounts_[descriptor] = 1;
    return descriptor;
}

bool CSerialHandleTable::Release(int descriptor)
{
    std::lock_guard lock(mutex_);
    const auto counted = useCounts_.find(descriptor);
    if (counted == useCounts_.end())
        return false;
    if (--counted->second > 0)
        return false;
    useCounts_.erase(counted);
    std::erase_if(descriptors_, [descriptor](const auto& entry) { return entry.second == descriptor; });
    // A failed close still frees the descriptor on Linux, so it must leave the tables either way.
    CloseSerialDevice(descriptor);
    return true;
}

void CSerialHandleTable::PrepareWrite(int descriptor)
{
    std::lock_guard lock(mutex_);
    DrainSerialDevice(descriptor);
    if (UseCount(descriptor) == 1)
        DiscardSerialInput(descriptor);
}

std::optional<int> CSerialHandleTable::Descriptor(uint16_t portNumber) const
{
    std::lock_guard lock(mutex_);
    const auto found = descriptors_.find(portNumber);
    return found == descriptors_.end() ? std::nullopt : std::optional<int>(found->second);
}

uint16_t CSerialHandleTable::UseCount(int descriptor) const
{
    std::lock_guard lock(mutex_);
    const auto found = useCounts_.find(descriptor);
    return found == useCounts_.end() ? 0 : found->second;
}

bool CSerialHandleTable::Empty() const
{
    std::lock_guard lock(mutex_);
    return descriptors_.empty() && useCounts_.empty();
}
