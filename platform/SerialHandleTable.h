#pragma once

#include "platform/Singleton.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

// The open serial devices of the process, shared by every user of a port number (the cube SDK's ports
// and the device ports): port number -> descriptor, and descriptor -> use count.
class CSerialHandleTable : public CSingleton<CSerialHandleTable> {
public:
    // Guards both tables. Users hold it while they use a descriptor, so no other thread closes it meanwhile.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex_); }

    // The port's descriptor with one more use; the first use opens the device. -1 when the device cannot be
    // opened: nothing is entered then, so the next acquire tries again.
    int Acquire(uint16_t portNumber);
    // Drops one use. The last use closes the device and removes it from both tables: then true.
    bool Release(int descriptor);
    // Readies the line for one user's write without losing what another user of it queued: output already
    // queued drains instead of being discarded, and unread input, which may be the reply another user waits for,
    // is discarded only while the descriptor has a single use.
    void PrepareWrite(int descriptor);

    std::optional<int> Descriptor(uint16_t portNumber) const;
    uint16_t UseCount(int descriptor) const;
    bool Empty() const;

private:
    mutable std::recursive_mutex mutex_;
    std::map<uint16_t, int> descriptors_;
    std::map<int, uint16_t> useCounts_;
};
