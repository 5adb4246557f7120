#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// Variables of the copy's environment, besides those of this process.
using COPY_ENVIRONMENT = std::vector<std::pair<QString, QString>>;

// The program finds its Config.INI, its Resource.db, its serial port mapping and its matrix-script worker beside its
// executable, and starts its server once per process. So a scenario runs in a copy (a hard link where it can) of
// this test program in a fresh temporary folder, beside a copy of the Config.INI that the build writes for the
// program and a link to the worker that the build made, and the copy runs only the current test. In this process:
// makes the folder, runs the copy and fails the test with its output when it fails. In the copy: runs the scenario.
void RunInOwnWorkFolder(const std::function<void()>& scenario, const COPY_ENVIRONMENT& environment = {});
// The same with the program started runs times, one process after the other, on the one folder: each run finds
// what the runs before it left there. A run that fails ends the scenario. The copy is told its run, from 1.
void RunInOwnWorkFolder(
    int runs, const std::function<void(int run)>& scenario, const COPY_ENVIRONMENT& environment = {});
// True in the copy.
bool InOwnWorkFolder();
