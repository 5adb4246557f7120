#pragma once

#include <string>

// Installs, once per process, a handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT (on an alternate
// stack) and a terminate handler. Each writes a crash record (cause, fault address, dump type, back-trace)
// into the folder "dmp" beside the executable, named "<file>_ver<version>_<UTC y_m_d_h_m_s>_P<pid>_T<tid>.dmp"
// (ids in upper-case hexadecimal), then takes the default action. The dump type is the hexadecimal number in
// "crash.txt" beside the executable (0 when missing). The record is a text, not a Windows minidump.
// The installing thread gets an alternate stack here; every thread the program starts gets its own
// (platform/SignalStack.h), so a stack overflow on a worker thread is recorded too.
void InstallCrashFilter(const std::string& executablePath);
