/*
 * Maps a COM port number to a device path: an installed resolver wins, otherwise the Config.INI in
 * the executable's work path decides.
 */
#include "platform/SerialPortResolver.h"

#include "platform/IniFile.h"
#include "platform/WorkPath.h"

#include <atomic>

namespace {

// A path is far shorter; the buffer only bounds what a broken file can make us read.
constexpr size_t kPathBuffer = 4096;

class ConfiguredResolver final : public ISerialPortResolver {
public:
    std::string DevicePath(uint16_t portNumber) override
    {
        return ConfiguredSerialPortPath(WorkPathOf(ExecutablePath()), portNumber);
    }
};

std::atomic<ISerialPortResolver*>& InstalledResolver()
{
    static std::atomic<ISerialPortResolver*> resolver{nullptr};
    return resolver;
}

} // namespace

std::string ConfiguredSerialPortPath(const std::string& folder, uint16_t portNumber)
{
    const std::string key = "COM" + std::to_string(portNumber);
    // COM1 falls back to /dev/ttyS0 when the file has no COM1 key, while COM0 falls back to an
    // empty path.
    const std::string fallback = portNumber == 0 ? std::string() : "/dev/ttyS" + std::to_string(portNumber - 1);
    return GetPrivateProfileString("SERIAL", key, fallback, kPathBuffer, ResolvePathNoCase(folder, "Config.INI"));
}

std::string SerialPortPath(uint16_t portNumber)
{
    static ConfiguredResolver configured;
    // The resolver is loaded on each call, so one installed or removed meanwhile takes effect on
    // the next lookup.
    ISerialPortResolver* resolver = InstalledResolver().load();
    return (resolver ? *resolver : configured).DevicePath(portNumber);
}

ISerialPortResolver* SetSerialPortResolver(ISerialPortResolver* resolver)
{
    return InstalledResolver().exchange(resolver);
}
