#pragma once

#include <cstdint>
#include <string>

// Where serial port COM n lives on this machine.
class ISerialPortResolver {
public:
    virtual ~ISerialPortResolver() = default;
    // The device path of COM n; empty when the port has none.
    virtual std::string DevicePath(uint16_t portNumber) = 0;
};

// COM n as Config.INI in the folder maps it (section SERIAL, key COM<n>), else /dev/ttyS<n-1>;
// COM0 has no default.
std::string ConfiguredSerialPortPath(const std::string& folder, uint16_t portNumber);

// The installed resolver's path for COM n; by default the Config.INI mapping in the executable's folder.
std::string SerialPortPath(uint16_t portNumber);
// Installs a resolver (null restores the default) and returns the previous one.
ISerialPortResolver* SetSerialPortResolver(ISerialPortResolver* resolver);
