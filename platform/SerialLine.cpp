#include "platform/SerialLine.h"

#include "platform/SerialDevice.h"
#include "platform/SerialOutput.h"
#include "platform/SerialPortResolver.h"

namespace {

// How long the last user's bytes may make no progress before the line closes without them.
constexpr std::chrono::milliseconds kCloseStallBound{2000};

} // namespace

CSerialLine::CSerialLine(uint16_t portNumber, int descriptor)
    : portNumber_(portNumber), descriptor_(descriptor), settings_(GetSerialSettings(descriptor))
{
}

SERIAL_WRITE CSerialLineAccess::PrepareWrite(std::chrono::milliseconds stallBound)
{
    const int descriptor = Device();
    if (descriptor < 0)
        return {NoDevice(), 0};
    if (!DrainSerialDevice(descriptor, stallBound)) {
        const bool gone = SerialDeviceHungUp(descriptor);
        Break();
        return {gone ? SerialWriteEnd::DeviceGone : SerialWriteEnd::Stalled, 0};
    }
    if (line_.uses_.load() == 1)
        DiscardSerialInput(descriptor);
    return {};
}

SERIAL_WRITE CSerialLineAccess::Write(std::span<const uint8_t> bytes, std::chrono::milliseconds stallBound)
{
    const int descriptor = Device();
    if (descriptor < 0)
        return {NoDevice(), 0};
    const SERIAL_WRITE written = WriteSerialDevice(descriptor, bytes, stallBound);
    if (!written)
        Break();
    return written;
}

long CSerialLineAccess::Read(std::span<uint8_t> buffer, uint32_t timeoutMs)
{
    const int descriptor = Device();
    return descriptor < 0 ? -1 : ReadSerialDevice(descriptor, buffer, timeoutMs);
}

std::optional<SERIAL_SETTINGS> CSerialLineAccess::Settings()
{
    const int descriptor = Device();
    return descriptor < 0 ? std::nullopt : GetSerialSettings(descriptor);
}

bool CSerialLineAccess::Apply(const SERIAL_SETTINGS& settings)
{
    const int descriptor = Device();
    if (descriptor < 0 || !SetSerialSettings(descriptor, settings))
        return false;
    line_.settings_ = settings;
    return true;
}

int CSerialLineAccess::Device()
{
    const int current = line_.descriptor_.load();
    if (current >= 0 && !SerialDeviceHungUp(current)) {
        reached_ = true;
        return current;
    }
    // Closed first: an adapter that comes back takes its old name only once nobody holds the old device.
    Break();
    // What this turn began on the old device must not continue on the one at the path now.
    if (reached_)
        return -1;
    const int reopened = OpenSerialDevice(SerialPortPath(line_.portNumber_));
    if (reopened < 0)
        return -1;
    if (line_.settings_ && !SetSerialSettings(reopened, *line_.settings_)) {
        CloseSerialDevice(reopened);
        return -1;
    }
    line_.descriptor_ = reopened;
    reached_ = true;
    return reopened;
}

SerialWriteEnd CSerialLineAccess::NoDevice() const
{
    return reached_ ? SerialWriteEnd::DeviceGone : SerialWriteEnd::NotOpened;
}

void CSerialLineAccess::Break()
{
    const int descriptor = line_.descriptor_.exchange(-1);
    if (descriptor < 0)
        return;
    // A close waits for queued output, up to half a minute on a real port.
    DiscardSerialOutput(descriptor);
    CloseSerialDevice(descriptor);
}

void CSerialLineAccess::Close()
{
    const int descriptor = line_.descriptor_.load();
    // Once drained nothing is discarded: on a pseudo-terminal that would take what the far end has not read yet.
    if (descriptor >= 0 && !SerialDeviceHungUp(descriptor) && DrainSerialDevice(descriptor, kCloseStallBound)) {
        line_.descriptor_ = -1;
        CloseSerialDevice(descriptor);
        return;
    }
    Break();
}
