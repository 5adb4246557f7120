#pragma once

#include "platform/SerialSettings.h"

#include <termios.h>

// The character format of serial settings in termios flags: data bits, parity (mark and space through
// CMSPAR) and stop bits. 1.5 stop bits set CSTOPB and read back as 2.
void SetLineFormat(termios& line, const SERIAL_SETTINGS& settings);
SERIAL_SETTINGS ReadLineFormat(const termios& line, uint32_t baudRate);
