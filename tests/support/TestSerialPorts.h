#pragma once

#include <cstdint>
#include <string>

// Maps a COM number to a device path while it lives; numbers that nothing maps have no device.
// A later mapping of the same number hides an earlier one until it ends.
class ScopedSerialPortMapping {
public:
    ScopedSerialPortMapping(uint16_t portNumber, std::string path);
    ~ScopedSerialPortMapping();
    ScopedSerialPortMapping(const ScopedSerialPortMapping&) = delete;
    ScopedSerialPortMapping& operator=(const ScopedSerialPortMapping&) = delete;

private:
    uint16_t portNumber_;
    std::string path_;
};
