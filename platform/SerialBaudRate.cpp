/*
 * Sets and reads a line's rate through termios2, so rates outside the Bnnn constants work.
 */
#include "platform/SerialBaudRate.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

bool SetSerialBaudRate(int descriptor, uint32_t rate)
{
    struct termios2 line {};
    if (ioctl(descriptor, TCGETS2, &line) != 0)
        return false;
    // Clears the output and input speed bits, then marks both BOTHER so c_ispeed and c_ospeed
    // carry the rate.
    line.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    line.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    line.c_ispeed = rate;
    line.c_ospeed = rate;
    return ioctl(descriptor, TCSETS2, &line) == 0;
}

std::optional<uint32_t> GetSerialBaudRate(int descriptor)
{
    struct termios2 line {};
    if (ioctl(descriptor, TCGETS2, &line) != 0)
        return std::nullopt;
    return line.c_ospeed;
}
