#pragma once

#include "core/host/ServerInit.h"
#include "core/io/IoLayer.h"

#include <functional>
#include <string>
#include <vector>

// What the run step brings up and takes down: the I/O layer of the request server, the server init chain and
// the shut-down chain.
struct SERVER_CHAIN {
    std::function<RESULT_STATUS()> ioLayerInit = IoLayerInit;
    std::vector<SERVER_INIT_STEP> initSteps;
    std::vector<std::function<void()>> shutdownSteps;
};

// The run step: prepares the process, starts the I/O layer (when it cannot start, the run ends with 0 before
// the server init and without a window), runs the server init chain, shows the main frame maximised and runs
// the message loop; returns the loop's result. Needs a QApplication.
int RunApp(const std::string& executablePath, const SERVER_CHAIN& chain);
