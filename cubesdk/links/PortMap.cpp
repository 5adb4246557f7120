/*
 * Returns the serial-port record for a number, creating it under the map lock on first request.
 */
#include "cubesdk/links/PortMap.h"

namespace qov2 {

CSerialPort& CPortMap::GetPort(uint16_t portNumber)
{
    std::lock_guard lock(mutex_);
    std::unique_ptr<CSerialPort>& port = ports_[portNumber];
    if (!port)
        port = std::make_unique<CSerialPort>(portNumber);
    return *port;
}

} // namespace qov2
