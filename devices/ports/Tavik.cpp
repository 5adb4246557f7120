/*
 * Sends commands to a local serial port through the process-wide shared line of its COM number.
 * Open reads COM and SETTING from the URL, gives back the line held so far and acquires the line
 * of that number. Send acquires again when no line is held, writes through the shared table and
 * turns the write result into failure_.
 */
#include "devices/ports/Tavik.h"

#include "devices/ports/SerialHandles.h"
#include "model/helpers/UrlHelpers.h"

#include <limits>

namespace {

// The range of uint16_t, so the cast in Acquire is exact; -1 or 70000 take no line.
bool InPortRange(int32_t number)
{
    return number >= 0 && number <= std::numeric_limits<uint16_t>::max();
}

} // namespace

bool CTavik::Open(std::string_view url)
{
    int start = -1;
    int end = -1;
    FindQueryValue("COM", url, start, end);
    // The current port number is the value handed to the parse.
    int number = portNumber_;
    ParseUrlPartInt(url, start, end, number);
    portNumber_ = number;
    FindQueryValue("SETTING", url, start, end);
    CopyUrlPart(url, end, start, settings_);
    // Giving up the old use first means a port that cannot be opened leaves no line held.
    line_.Release();
    return Acquire();
}

bool CTavik::Send(const uint8_t* bytes, size_t length)
{
    if (!line_ && !Acquire())
        return false;
    const SERIAL_WRITE written = WriteSerialHandle(line_, bytes, length);
    // A full write gives an empty text, clearing the previous failure.
    failure_ = WriteFailure(written, length);
    return static_cast<bool>(written);
}

std::string CTavik::WriteFailure(const SERIAL_WRITE& written, size_t length) const
{
    switch (written.end) {
    case SerialWriteEnd::Written:
        break;
    case SerialWriteEnd::NotOpened:
        return CannotBeOpened();
    case SerialWriteEnd::Stalled:
        return PortName() + " did not take the command.";
    case SerialWriteEnd::DeviceGone:
        // For example "COM3 went away while the command was being written: 5 of its 12 bytes were
        // written."
        return PortName() + " went away while the command was being written: " + std::to_string(written.written)
            + " of its " + std::to_string(length) + " bytes were written.";
    }
    return {};
}

bool CTavik::Acquire()
{
    // Out of range, line_ stays as it is, which after Open or in Send is no line, giving the
    // cannot-be-opened failure.
    if (InPortRange(portNumber_))
        line_ = AcquireSerialHandle(static_cast<uint16_t>(portNumber_), settings_);
    failure_ = line_ ? std::string() : CannotBeOpened();
    return static_cast<bool>(line_);
}

std::string CTavik::CannotBeOpened() const
{
    return PortName() + " cannot be opened.";
}

std::string CTavik::PortName() const
{
    return "COM" + std::to_string(portNumber_);
}
