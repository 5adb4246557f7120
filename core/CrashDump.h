#pragma once

#include <string>

// Installs, once per process, a handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT (on an alternate
// stack) and a terminate handler. Each writes a crash record (cause, fault address, dump type, back-trace)
// into the folder "dmp" beside the executable, named "<file>_ver<version>_<UTC y_m_d_h_m_s>_P<pid>_T<tid>.dmp"
// (ids in upper-case hexadecimal), then takes the default action. The dump type is the hexadecimal number in
// "crash.txt" beside the executable (0 when missing). The record is a text, not a Windows minidump.
// The alternate stack serves the installing thread; other threads' crashes use their own stacks.
void InstallCrashFilter(const std::string& executablePath);
