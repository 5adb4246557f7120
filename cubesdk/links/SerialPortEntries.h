#pragma once

#include "platform/ResultStatus.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qov2 {

// Entries of the serial library, answering with the module tag MODULE_SERIAL. Each gets the port's record,
// opens it when nobody holds it and applies the settings text first.

// 0 when the port is ready, 1 when it cannot be opened or configured.
RESULT_STATUS OpenSerialPort(uint16_t portNumber, std::string_view settings);
// The write's answer (SERIAL_DONE, SERIAL_FAILED, SERIAL_NOT_OPEN); 2 when the port cannot be opened or configured.
RESULT_STATUS WriteSerialPort(uint16_t portNumber, const std::vector<uint8_t>& frame, std::string_view settings);
// The read's answer (SERIAL_DONE, SERIAL_FAILED, SERIAL_TIMED_OUT); 1 when the port cannot be opened or configured.
RESULT_STATUS ReadSerialPort(
    uint16_t portNumber, std::vector<uint8_t>& reply, std::string_view settings, uint32_t timeoutMs);

// The device path of COM n.
std::string MakeComPortName(uint16_t portNumber);

} // namespace qov2
