#pragma once

#include "support/PluggableSerialPort.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class CMainFrame;

// The program in its own work folder (the executable's, see OwnWorkFolder.h), started as gui/main.cpp starts it:
// the work path, Config.INI and a Resource.db that the program makes (or finds from a run before), the
// administration dialogs, then the run step with the server's own init chain and the main window. Each COM port
// given is mapped in Config.INI ([SERIAL] COM<n>=) to the link of a pluggable adapter, a pseudo-terminal whose far
// end records every byte; each missing port to a device path where there is none, so that opening it fails.
class CProgramRun {
public:
    explicit CProgramRun(std::initializer_list<uint16_t> comPorts, std::initializer_list<uint16_t> missingPorts = {});
    ~CProgramRun();
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    // Starts the program and runs the operator's steps once its main window shows; then closes the window, which
    // shuts the server down and ends the run. Answers the run's exit code (1, as the program's message loop ends).
    // Once per process: the program's server starts only once.
    int Run(const std::function<void(CMainFrame& frame)>& operatorSteps);

    std::string DatabasePath() const { return folder_ + "Resource.db"; }
    // The device plugged in now on the port.
    PtySerialLine& Line(uint16_t comPort) const { return Adapter(comPort).Device(); }
    PluggableSerialPort& Adapter(uint16_t comPort) const { return *adapters_.at(comPort); }

private:
    std::string folder_;
    std::map<uint16_t, std::unique_ptr<PluggableSerialPort>> adapters_;
};

// Saves a picture of the main window, as the screen shows it, to the path named by KORVANEL_E2E_SCREENSHOT when
// that is set; false when it could not be written.
bool SaveScreenshotWhenAsked(CMainFrame& frame);
