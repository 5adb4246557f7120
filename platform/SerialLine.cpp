#include "platform/SerialLine.h"

#include "platform/SerialDevice.h"

void CSerialLineAccess::PrepareWrite()
{
    DrainSerialDevice(line_.descriptor_);
    if (line_.uses_.load() == 1)
        DiscardSerialInput(line_.descriptor_);
}

bool CSerialLineAccess::Write(std::span<const uint8_t> bytes, uint32_t timeoutMs)
{
    return WriteSerialDevice(line_.descriptor_, bytes, timeoutMs);
}

long CSerialLineAccess::Read(std::span<uint8_t> buffer, uint32_t timeoutMs)
{
    return ReadSerialDevice(line_.descriptor_, buffer, timeoutMs);
}

std::optional<SERIAL_SETTINGS> CSerialLineAccess::Settings() const
{
    return GetSerialSettings(line_.descriptor_);
}

bool CSerialLineAccess::Apply(const SERIAL_SETTINGS& settings)
{
    return SetSerialSettings(line_.descriptor_, settings);
}
