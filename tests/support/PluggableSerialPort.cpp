#include "support/PluggableSerialPort.h"

#include <filesystem>

PluggableSerialPort::PluggableSerialPort() : link_(folder_.File("ttyUSB"))
{
    PlugIn();
}

void PluggableSerialPort::PullOut()
{
    Device().CloseMaster();
}

void PluggableSerialPort::PlugIn()
{
    devices_.push_back(std::make_unique<PtySerialLine>());
    // Renamed over the old link, so the path never names nothing.
    const std::string next = link_ + ".next";
    std::filesystem::create_symlink(Device().SlavePath(), next);
    std::filesystem::rename(next, link_);
}
