#pragma once

#include "platform/ResultStatus.h"

#include <functional>
#include <string>
#include <vector>

// One named step of the server init chain; a status whose code is not 0 stops the chain.
struct SERVER_INIT_STEP {
    std::string name;
    std::function<RESULT_STATUS()> init;
};

// Registers the server options and opens the warning and event logs (no line of their own), runs the steps in
// order and builds the start-up text: a line per step that ran, the first failure with its whole status in
// hexadecimal, the elapsed times and "\npress q or Q to exit...". The text goes to the debug log and to the
// debugger output, so an operator sees which step failed.
std::string InitServer(const std::vector<SERVER_INIT_STEP>& steps);

// Runs the shut-down steps in the order given.
void ShutdownServer(const std::vector<std::function<void()>>& steps);
