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

bool WriteSerialHandle(const CSerialLineUse& line, const uint8_t* bytes, size_t length)
{
    CSerialLineAccess turn = line.Access();
    if (!turn.PrepareWrite(std::chrono::milliseconds(kStallMs)))
        return false;
    for (std::span<const uint8_t> rest(bytes, length); !rest.empty();) {
        const std::span<const uint8_t> piece = rest.first(std::min(rest.size(), kSerialPieceSize));
        if (!turn.Write(piece, kStallMs))
            return false;
        rest = rest.subspan(piece.size());
    }
    return true;
}
