/*
 * Entry points that map a port number to its shared record and hold the record's lock through
 * opening, configuring and the operation. Each answer is wrapped in a RESULT_STATUS tagged
 * MODULE_SERIAL.
 */
#include "cubesdk/links/SerialPortEntries.h"

#include "cubesdk/links/PortMap.h"
#include "platform/SerialPortResolver.h"

namespace qov2 {
namespace {

// The port, opened and configured. The caller holds the port's lock, so no other thread closes it in between.
bool PreparePort(CSerialPort& port, std::string_view settings)
{
    // Opens only when the port is not open, so repeated calls reuse one use instead of stacking
    // more.
    if (!port.IsOpen() && !port.Open())
        return false;
    return port.Configure(settings);
}

} // namespace

RESULT_STATUS OpenSerialPort(uint16_t portNumber, std::string_view settings)
{
    CSerialPort& port = CPortMap::GetInstance().GetPort(portNumber);
    // Held through preparing and the operation, so another thread cannot close the port between
    // them.
    const auto lock = port.Lock();
    return RESULT_STATUS(MODULE_SERIAL, PreparePort(port, settings) ? SERIAL_DONE : SERIAL_FAILED);
}

RESULT_STATUS WriteSerialPort(uint16_t portNumber, const std::vector<uint8_t>& frame, std::string_view settings)
{
    CSerialPort& port = CPortMap::GetInstance().GetPort(portNumber);
    const auto lock = port.Lock();
    // A port that cannot be prepared answers SERIAL_NOT_OPEN here, whereas the open and read
    // entries answer SERIAL_FAILED.
    return RESULT_STATUS(MODULE_SERIAL, PreparePort(port, settings) ? port.Write(frame) : SERIAL_NOT_OPEN);
}

RESULT_STATUS ReadSerialPort(
    uint16_t portNumber, std::vector<uint8_t>& reply, std::string_view settings, uint32_t timeoutMs)
{
    CSerialPort& port = CPortMap::GetInstance().GetPort(portNumber);
    const auto lock = port.Lock();
    return RESULT_STATUS(MODULE_SERIAL, PreparePort(port, settings) ? port.Read(timeoutMs, reply) : SERIAL_FAILED);
}

std::string MakeComPortName(uint16_t portNumber)
{
    return SerialPortPath(portNumber);
}

} // namespace qov2
