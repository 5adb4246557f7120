#include "cubesdk/links/SerialPortEntries.h"

#include "cubesdk/links/PortMap.h"
#include "platform/SerialHandleTable.h"
#include "platform/SerialPortResolver.h"

namespace qov2 {
namespace {

// The port's record, opened and configured, or null. The caller holds the table's lock,
// so no other thread opens or closes the port in between.
CSerialPort* PreparePort(uint16_t portNumber, std::string_view settings)
{
    CSerialPort& port = CPortMap::GetInstance().GetPort(portNumber);
    if (port.Handle() < 0 && !port.Open())
        return nullptr;
    return port.Configure(settings) ? &port : nullptr;
}

} // namespace

RESULT_STATUS OpenSerialPort(uint16_t portNumber, std::string_view settings)
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    return RESULT_STATUS(MODULE_SERIAL, PreparePort(portNumber, settings) ? SERIAL_DONE : SERIAL_FAILED);
}

RESULT_STATUS WriteSerialPort(uint16_t portNumber, const std::vector<uint8_t>& frame, std::string_view settings)
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    CSerialPort* port = PreparePort(portNumber, settings);
    return RESULT_STATUS(MODULE_SERIAL, port ? port->Write(frame) : SERIAL_NOT_OPEN);
}

RESULT_STATUS ReadSerialPort(
    uint16_t portNumber, std::vector<uint8_t>& reply, std::string_view settings, uint32_t timeoutMs)
{
    const auto lock = CSerialHandleTable::GetInstance().Lock();
    CSerialPort* port = PreparePort(portNumber, settings);
    return RESULT_STATUS(MODULE_SERIAL, port ? port->Read(timeoutMs, reply) : SERIAL_FAILED);
}

std::string MakeComPortName(uint16_t portNumber)
{
    return SerialPortPath(portNumber);
}

} // namespace qov2
