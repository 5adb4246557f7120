#pragma once

#include <chrono>

class IClock;

// Tells a serial line that drains slowly from one that stopped: the looks at it are spaced out on the program's
// clock, and it has stalled only once it made no progress for the stall bound, however long it has been going.
class CSerialStallWatch {
public:
    explicit CSerialStallWatch(std::chrono::milliseconds stallBound);

    void Progressed();
    // Waits until the next look at the line; false, without waiting, once it made no progress for the stall bound.
    bool NextLook();

private:
    IClock& clock_;
    const std::chrono::milliseconds stallBound_;
    std::chrono::steady_clock::time_point lastProgress_;
};
