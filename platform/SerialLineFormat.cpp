/*
 * Translates the character format of SERIAL_SETTINGS to and from termios control flags, one helper
 * per direction for each setting. The baud rate is not held in these flags, so ReadLineFormat
 * takes it from the caller.
 */
#include "platform/SerialLineFormat.h"

namespace {

// Any count other than 5, 6 or 7 falls to CS8, the default of SERIAL_SETTINGS.
tcflag_t CharacterSize(uint8_t dataBits)
{
    switch (dataBits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

uint8_t DataBits(tcflag_t flags)
{
    switch (flags & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

tcflag_t ParityFlags(char parity)
{
    switch (parity) {
    case 'E':
        return PARENB;
    case 'O':
        return PARENB | PARODD;
    case 'M':
        return PARENB | CMSPAR | PARODD;
    case 'S':
        return PARENB | CMSPAR;
    default:
        return 0;
    }
}

char Parity(tcflag_t flags)
{
    if (!(flags & PARENB))
        return 'N';
    if (flags & CMSPAR)
        return (flags & PARODD) ? 'M' : 'S';
    return (flags & PARODD) ? 'O' : 'E';
}

} // namespace

void SetLineFormat(termios& line, const SERIAL_SETTINGS& settings)
{
    // Every format bit is cleared first, so a bit left from the previous format, such as CMSPAR
    // after mark parity, does not survive into the new one.
    line.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    line.c_cflag |= CharacterSize(settings.dataBits) | ParityFlags(settings.parity);
    if (settings.stopBits != SerialStopBits::One)
        line.c_cflag |= CSTOPB;
}

SERIAL_SETTINGS ReadLineFormat(const termios& line, uint32_t baudRate)
{
    const auto stopBits = (line.c_cflag & CSTOPB) ? SerialStopBits::Two : SerialStopBits::One;
    return SERIAL_SETTINGS{baudRate, Parity(line.c_cflag), DataBits(line.c_cflag), stopBits};
}
