/*
 * Runs crash scenarios in child processes through RunCrashingChild and checks the record the crash
 * filter leaves. There must be one file per crash, named after the program version, the time, the
 * process and the thread. It holds the cause, the dump type and a back-trace, and the child must
 * still die of the original signal. Signals, an uncaught exception, a stack overflow on a worker
 * thread and a missing folder are covered.
 */
#include "core/CrashingChild.h"
#include "core/diagnostics/CrashDump.h"
#include "core/threads/MyThread.h"
#include "platform/Version.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string EscapedVersion()
{
    // Dots in the version are escaped so the file name regex matches them literally.
    return std::regex_replace(FileVersion(), std::regex(R"([.])"), R"(\.)");
}

// One parameter row: the signal and its name, the text written to crash.txt beforehand, and the
// dump type the record must report.
struct SIGNAL_CASE {
    int signal;
    const char* name;
    std::string crashTxt; // empty: no crash.txt
    const char* dumpType;
};

void PrintTo(const SIGNAL_CASE& signalCase, std::ostream* out)
{
    *out << signalCase.name;
}

class CrashDumpSignalTest : public ::testing::TestWithParam<SIGNAL_CASE> {};

TEST_P(CrashDumpSignalTest, ACrashingChildLeavesExactlyOneNamedRecordAndDiesOfTheSignal)
{
    const SIGNAL_CASE& c = GetParam();
    TempDir folder;
    if (!c.crashTxt.empty())
        WriteFileBytes(folder.File("crash.txt"), c.crashTxt);

    const CRASH_RESULT result = RunCrashingChild(folder, [&c] { raise(c.signal); });

    EXPECT_EQ(result.signal, c.signal);
    ASSERT_EQ(result.records.size(), 1u);
    const std::string pid = PidHex(result.pid);
    // The process id appears after both P and T because the signal is raised on the child's main
    // thread.
    const std::regex pattern("korvanel_ver" + EscapedVersion() + R"(_\d{4}_\d{1,2}_\d{1,2}_\d{1,2}_\d{1,2}_\d{1,2})" +
                             "_P" + pid + "_T" + pid + R"(\.dmp)");
    EXPECT_TRUE(std::regex_match(result.records[0].filename().string(), pattern)) << result.records[0];

    const std::string record = ReadFileBytes(result.records[0].string());
    EXPECT_NE(record.find(std::string("cause: signal ") + std::to_string(c.signal) + " (" + c.name + ")"),
              std::string::npos)
        << record;
    EXPECT_NE(record.find(std::string("dump type: ") + c.dumpType + "\n"), std::string::npos) << record;
    EXPECT_NE(record.find("back-trace:\n"), std::string::npos);
    // 12 is the length of "back-trace:\n", so at least one character of frames must follow the
    // header.
    EXPECT_GT(record.size(), record.find("back-trace:\n") + 12) << "the back-trace has frames";
}

// Dump type examples: "2" gives 0x2, and "  0x1f\n" gives 0x1F with the whitespace trimmed and the
// hex printed upper case. "g", a lone space or no file at all give 0x0.
INSTANTIATE_TEST_SUITE_P(FatalSignals, CrashDumpSignalTest,
                         ::testing::Values(SIGNAL_CASE{SIGSEGV, "SIGSEGV", "", "0x0"},
                                           SIGNAL_CASE{SIGBUS, "SIGBUS", "2", "0x2"},
                                           SIGNAL_CASE{SIGILL, "SIGILL", "  0x1f\n", "0x1F"},
                                           SIGNAL_CASE{SIGFPE, "SIGFPE", "g", "0x0"},
                                           SIGNAL_CASE{SIGABRT, "SIGABRT", " ", "0x0"}),
                         [](const ::testing::TestParamInfo<SIGNAL_CASE>& info) { return std::string(info.param.name); });

TEST(CrashDumpTest, AnUncaughtExceptionLeavesOneRecordWithItsTextAndAborts)
{
    TempDir folder;
    const CRASH_RESULT result = RunCrashingChild(folder, [] { throw std::runtime_error("options lost"); });

    // An uncaught exception ends in terminate, which aborts, so the child dies of SIGABRT with the
    // exception text as its cause.
    EXPECT_EQ(result.signal, SIGABRT);
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_NE(ReadFileBytes(result.records[0].string()).find("cause: terminate: options lost"), std::string::npos);
}

class COverflowingWork : public CThreadWork {
public:
    void Run() override { OverflowTheStack(); }
};

class COverflowingThread : public CMyThread {
public:
    COverflowingThread() : CMyThread(std::make_shared<COverflowingWork>()) {}
    using CMyThread::SignalWork;
};

TEST(CrashDumpTest, AStackOverflowOnAWorkerThreadLeavesARecordNamedAfterThatThread)
{
    TempDir folder;
    const CRASH_RESULT result = RunCrashingChild(folder, [] {
        COverflowingThread thread;
        thread.Start();
        // SignalWork hands the worker its work; AwaitTheCrash keeps the main thread from returning
        // before the worker overflows.
        thread.SignalWork();
        AwaitTheCrash();
    });

    EXPECT_TRUE(IsOverflowRecordOfAnotherThread(result));
}

TEST(CrashDumpTest, AnExecutableWithoutAFolderWritesNoRecordButStillDies)
{
    pid_t pid = fork();
    if (pid == 0) {
        // A zero core limit keeps the deliberate crash from leaving a core file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        InstallCrashFilter("korvanel");
        raise(SIGSEGV);
        // Reached only if raise returns, so an exit code of 99 would show the signal did not kill
        // the child.
        _exit(99);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);
    // The filter was given a bare name with no folder, so no dmp folder may appear in the working
    // directory.
    EXPECT_FALSE(std::filesystem::exists("dmp"));
}

} // namespace
