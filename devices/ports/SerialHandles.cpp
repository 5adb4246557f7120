#include "devices/ports/SerialHandles.h"

#include "platform/SerialHandleTable.h"

#include <chrono>
#include <span>

namespace {

constexpr std::chrono::milliseconds kStallBound{2000};

// A settings text that does not read leaves the line as it is, as does one that it already matches.
void ConfigureSerialLine(CSerialLineAccess& line, std::string_view settings)
{
    const auto current = line.Settings();
    if (!current)
        return;
    const auto wanted = ParseSerialSettings(settings, *current);
    if (wanted && *wanted != *current)
        line.Apply(*wanted);
}

} // namespace

CSerialLineUse AcquireSerialHandle(uint16_t portNumber, std::string_view settings)
{
    return CSerialHandleTable::GetInstance().Acquire(
        portNumber, [settings](CSerialLineAccess& line) { ConfigureSerialLine(line, settings); });
}

SERIAL_WRITE WriteSerialHandle(const CSerialLineUse& line, const uint8_t* bytes, size_t length)
{
    CSerialLineAccess turn = line.Access();
    if (const SERIAL_WRITE prepared = turn.PrepareWrite(kStallBound); !prepared)
        return prepared;
    return turn.Write({bytes, length}, kStallBound);
}
