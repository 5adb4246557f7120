#pragma once

#include "core/diagnostics/CrashDump.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// What a child process that crashed left: the signal it died of and the records in dmp/.
struct CRASH_RESULT {
    int signal = 0;
    pid_t pid = 0;
    std::vector<std::filesystem::path> records;
};

// Nothing may catch what the crash throws: an escaping exception ends in std::terminate.
inline void CrashWithoutCatching(const std::function<void()>& crash) noexcept
{
    crash();
}

// Runs the crash in a child process that installed the handlers for an executable in the folder.
inline CRASH_RESULT RunCrashingChild(const TempDir& folder, const std::function<void()>& crash)
{
    CRASH_RESULT result;
    result.pid = fork();
    if (result.pid == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        InstallCrashFilter(folder.File("korvanel"));
        CrashWithoutCatching(crash);
        _exit(99);
    }
    int status = 0;
    waitpid(result.pid, &status, 0);
    if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "dmp", error))
        result.records.push_back(entry.path());
    return result;
}

// Deep enough to overflow any thread's stack; each frame keeps its buffer.
inline int OverflowTheStack(int depth = 0)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    return depth < INT_MAX ? OverflowTheStack(depth + 1) + frame[0] : 0;
}

// The child's main thread waits while another of its threads crashes, which ends the process.
[[noreturn]] inline void AwaitTheCrash()
{
    for (;;)
        pause();
}

inline std::string PidHex(pid_t pid)
{
    std::ostringstream out;
    out << std::uppercase << std::hex << pid;
    return out.str();
}

// The child died of SIGSEGV and left one record of it, named after a thread other than its main one.
inline testing::AssertionResult IsOverflowRecordOfAnotherThread(const CRASH_RESULT& result)
{
    if (result.signal != SIGSEGV)
        return testing::AssertionFailure() << "died of signal " << result.signal;
    if (result.records.size() != 1)
        return testing::AssertionFailure() << result.records.size() << " records in dmp/";
    const std::string name = result.records[0].filename().string();
    if (name.find("_T" + PidHex(result.pid) + ".dmp") != std::string::npos)
        return testing::AssertionFailure() << name << " is named after the main thread";
    if (ReadFileBytes(result.records[0].string()).find("cause: signal 11 (SIGSEGV)") == std::string::npos)
        return testing::AssertionFailure() << name << " does not name SIGSEGV";
    return testing::AssertionSuccess();
}
