#include "platform/SerialOutput.h"

#include "platform/Clock.h"

#include <atomic>
#include <cerrno>
#include <sys/ioctl.h>
#include <termios.h>

namespace {

std::atomic<SerialOutputQueue> installedQueue{nullptr};
// At 9600 baud about two bytes leave in this time.
constexpr std::chrono::milliseconds kLookInterval{2};

long QueuedOutput(int descriptor)
{
    if (const SerialOutputQueue queue = installedQueue.load())
        return queue(descriptor);
    int queued = 0;
    return ioctl(descriptor, TIOCOUTQ, &queued) == 0 ? queued : -1;
}

} // namespace

bool DrainSerialDevice(int descriptor, std::chrono::milliseconds stallBound)
{
    IClock& clock = GetClock();
    long queued = QueuedOutput(descriptor);
    auto lastProgress = clock.Now();
    while (queued != 0) {
        if (queued < 0 || clock.Now() - lastProgress >= stallBound)
            return false;
        clock.Sleep(kLookInterval);
        const long left = QueuedOutput(descriptor);
        if (left < queued)
            lastProgress = clock.Now();
        queued = left;
    }
    // The queue leaves out the last bytes in the driver's hardware buffer; the terminal's own drain waits for
    // those within the driver's bound.
    for (;;) {
        if (tcdrain(descriptor) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool DiscardSerialOutput(int descriptor)
{
    return tcflush(descriptor, TCOFLUSH) == 0;
}

SerialOutputQueue SetSerialOutputQueue(SerialOutputQueue queue)
{
    return installedQueue.exchange(queue);
}
