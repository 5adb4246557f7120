/*
 * Drains, discards and measures a serial line's output and hands bytes to its driver. The queue
 * size and the write go through process-wide atomic hooks that tests can swap, and fall back to
 * TIOCOUTQ and write(2). DrainSerialDevice polls the queue through CSerialStallWatch until it is
 * empty, then waits in tcdrain.
 */
#include "platform/SerialOutput.h"

#include "platform/SerialStallWatch.h"

#include <atomic>
#include <cerrno>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

std::atomic<SerialOutputQueue> installedQueue{nullptr};
std::atomic<SerialOutputWrite> installedWrite{nullptr};

} // namespace

bool DrainSerialDevice(int descriptor, std::chrono::milliseconds stallBound)
{
    CSerialStallWatch watch(stallBound);
    long queued = QueuedSerialOutput(descriptor);
    // Only a shrinking queue counts as progress, so a queue that stays at, say, 40 bytes for the
    // whole stall bound ends the drain with false.
    while (queued != 0) {
        if (queued < 0 || !watch.NextLook())
            return false;
        const long left = QueuedSerialOutput(descriptor);
        if (left < queued)
            watch.Progressed();
        queued = left;
    }
    // The queue leaves out the last bytes in the driver's hardware buffer; the terminal's own drain waits for
    // those within the driver's bound.
    for (;;) {
        if (tcdrain(descriptor) == 0)
            return true;
        // tcdrain is retried only when a signal interrupted it; any other error gives false.
        if (errno != EINTR)
            return false;
    }
}

bool DiscardSerialOutput(int descriptor)
{
    return tcflush(descriptor, TCOFLUSH) == 0;
}

long QueuedSerialOutput(int descriptor)
{
    if (const SerialOutputQueue queue = installedQueue.load())
        return queue(descriptor);
    int queued = 0;
    return ioctl(descriptor, TIOCOUTQ, &queued) == 0 ? queued : -1;
}

long WriteSerialOutput(int descriptor, std::span<const uint8_t> bytes)
{
    if (const SerialOutputWrite write = installedWrite.load())
        return write(descriptor, bytes);
    return ::write(descriptor, bytes.data(), bytes.size());
}

SerialOutputQueue SetSerialOutputQueue(SerialOutputQueue queue)
{
    return installedQueue.exchange(queue);
}

SerialOutputWrite SetSerialOutputWrite(SerialOutputWrite write)
{
    return installedWrite.exchange(write);
}
