#include "devices/ports/SerialHandles.h"

#include "platform/SerialHandleTable.h"

#include <algorithm>
#include <chrono>
#include <span>

namespace {

constexpr uint32_t kStallMs = 2000;
// A terminal wakes a blocked writer once this much room is free, so each piece shows progress.
constexpr size_t kSerialPieceSize = 256;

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
    if (const SERIAL_WRITE prepared = turn.PrepareWrite(std::chrono::milliseconds(kStallMs)); !prepared)
        return prepared;
    SERIAL_WRITE whole;
    for (std::span<const uint8_t> rest(bytes, length); !rest.empty();) {
        const std::span<const uint8_t> piece = rest.first(std::min(rest.size(), kSerialPieceSize));
        const SERIAL_WRITE written = turn.Write(piece, kStallMs);
        whole.written += written.written;
        if (!written)
            return {written.end, whole.written};
        rest = rest.subspan(piece.size());
    }
    return whole;
}
