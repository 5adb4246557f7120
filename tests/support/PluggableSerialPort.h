#pragma once

#include "support/PtySerialLine.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

// A USB serial adapter that can be pulled out and plugged in again, reached through a symbolic link, as
// /dev/serial/by-id names one: the link leads to the pseudo-terminal plugged in now.
class PluggableSerialPort {
public:
    PluggableSerialPort();

    // What a COM port is mapped to.
    const std::string& Path() const { return link_; }
    // The device plugged in now, or the one pulled out last. Every device stays for the checks until the end.
    PtySerialLine& Device() const { return *devices_.back(); }
    // The device goes away: its path is gone and the program's writes to it fail.
    void PullOut();
    // A new device appears at the same path.
    void PlugIn();

private:
    TempDir folder_;
    std::string link_;
    std::vector<std::unique_ptr<PtySerialLine>> devices_;
};
