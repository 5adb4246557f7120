#pragma once

#include "devices/ports/CommBase.h"
#include "platform/SerialLineUse.h"

#include <cstdint>
#include <string>

// A local serial port addressed as "Tavik://" host "/COM=" n "&SETTING=" settings; the host is ignored and
// the keys are found ignoring case anywhere in the URL. Every user of a port number shares one open line.
class CTavik final : public CCommBase {
public:
    CTavik() = default;

    // Lets go of the line held so far and takes the line of the URL's port number; false when it cannot be
    // opened (the next Open or Send tries again).
    bool Open(std::string_view url) override;
    // Readies the shared line, then writes every byte; takes the line first when it is not held. A failed send
    // keeps the line, which it broke for every user: the next send of any of them opens the device again.
    bool Send(const uint8_t* bytes, size_t length) override;
    std::string Address() const override { return {}; }
    // "COM<n> cannot be opened.", "COM<n> did not take the command." or, for a device that went away part-way,
    // "COM<n> went away while the command was being written: <w> of its <n> bytes were written."
    std::string Failure() const override { return failure_; }

    int32_t PortNumber() const { return portNumber_; }
    const std::string& Settings() const { return settings_; }

private:
    bool Acquire();
    std::string WriteFailure(const SERIAL_WRITE& written, size_t length) const;
    std::string CannotBeOpened() const;
    std::string PortName() const;

    int32_t portNumber_ = 0;
    std::string settings_;
    // The use of the shared line, which gives itself back when the port goes.
    CSerialLineUse line_;
    std::string failure_;
};
