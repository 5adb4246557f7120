#pragma once

#include "cubesdk/links/SerialPort.h"
#include "platform/Singleton.h"

#include <map>
#include <memory>
#include <mutex>

namespace qov2 {

// The process's serial-port records, one per port number, created on first use and kept until exit.
class CPortMap : public CSingleton<CPortMap> {
public:
    CSerialPort& GetPort(uint16_t portNumber);

private:
    std::mutex mutex_;
    std::map<uint16_t, std::unique_ptr<CSerialPort>> ports_;
};

} // namespace qov2
