#pragma once

#include "platform/SerialLineUse.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

// The open serial lines of the process, shared by every user of a port number (the cube SDK's ports and the
// device ports): port number -> line with its use count. Its lock guards the table only: a line's users take
// turns on the line itself, and the last use closes the device outside the lock, so a slow line never holds up
// another.
class CSerialHandleTable {
public:
    // Never destroyed: uses live in other process-wide objects, which may end after it.
    static CSerialHandleTable& GetInstance();

    CSerialHandleTable(const CSerialHandleTable&) = delete;
    CSerialHandleTable& operator=(const CSerialHandleTable&) = delete;

    // One more use of the port's line. The first use opens the device and has prepareNew ready it before any other
    // user can take a turn. No use when the device cannot be opened: nothing is entered then, so the next acquire
    // tries again. While the last use of the port's line closes its device, the acquire waits for that to end.
    CSerialLineUse Acquire(uint16_t portNumber, const std::function<void(CSerialLineAccess&)>& prepareNew = {});

    std::optional<int> Descriptor(uint16_t portNumber) const;
    uint16_t UseCount(uint16_t portNumber) const;
    bool Empty() const;

private:
    friend class CSerialLineUse;

    CSerialHandleTable() = default;
    // Drops one use. The last use closes the device and removes the line: then true.
    bool Release(CSerialLine& line);

    mutable std::mutex mutex_;
    // Told when a line closed by its last use has left the table.
    std::condition_variable lineClosed_;
    std::map<uint16_t, std::unique_ptr<CSerialLine>> lines_;
};
