#include "devices/ports/SerialHandles.h"

#include "platform/SerialDevice.h"
#include "platform/SerialHandleTable.h"

#include <algorithm>
#include <span>

namespace {

constexpr uint32_t kStallMs = 2000;
// A terminal wakes a blocked writer once this much room is free, so each piece shows progress.
constexpr size_t kSerialPieceSize = 256;

// A settings text that does not read leaves the line as it is, as does one that it already matches.
void ConfigureSerialHandle(int handle, std::string_view settings)
{
    const auto current = GetSerialSettings(handle);
    if (!current)
        return;
    const auto wanted = ParseSerialSettings(settings, *current);
    if (wanted && *wanted != *current)
        SetSerialSettings(handle, *wanted);
}

} // namespace

int AcquireSerialHandle(uint16_t portNumber, std::string_view settings)
{
    CSerialHandleTable& table = CSerialHandleTable::GetInstance();
    const auto lock = table.Lock();
    const bool opening = !table.Descriptor(portNumber);
    const int handle = table.Acquire(portNumber);
    if (handle >= 0 && opening)
        ConfigureSerialHandle(handle, settings);
    return handle;
}

void ReleaseSerialHandle(int handle)
{
    CSerialHandleTable::GetInstance().Release(handle);
}

bool WriteSerialHandle(int handle, const uint8_t* bytes, size_t length)
{
    // Held so that no other user closes the line meanwhile.
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    CSerialHandleTable::GetInstance().PrepareWrite(handle);
    for (std::span<const uint8_t> rest(bytes, length); !rest.empty();) {
        const std::span<const uint8_t> piece = rest.first(std::min(rest.size(), kSerialPieceSize));
        if (!WriteSerialDevice(handle, piece, kStallMs))
            return false;
        rest = rest.subspan(piece.size());
    }
    return true;
}
