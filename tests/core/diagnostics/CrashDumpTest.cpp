#include "core/diagnostics/CrashDump.h"
#include "core/threads/MyThread.h"
#include "platform/Version.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <regex>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct CRASH_RESULT {
    int signal = 0;
    pid_t pid = 0;
    std::vector<std::filesystem::path> records;
};

// Nothing may catch what the crash throws: an escaping exception ends in std::terminate.
void CrashWithoutCatching(const std::function<void()>& crash) noexcept
{
    crash();
}

// Runs the crash in a child process that installed the handlers for an executable in the folder.
CRASH_RESULT RunCrashingChild(const TempDir& folder, const std::function<void()>& crash)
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

std::string Hex(pid_t pid)
{
    std::ostringstream out;
    out << std::uppercase << std::hex << pid;
    return out.str();
}

std::string EscapedVersion()
{
    return std::regex_replace(FileVersion(), std::regex(R"([.])"), R"(\.)");
}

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
    const std::string pid = Hex(result.pid);
    const std::regex pattern("korvanel_ver" + EscapedVersion() + R"(_\d{4}_\d{1,2}_\d{1,2}_\d{1,2}_\d{1,2}_\d{1,2})" +
                             "_P" + pid + "_T" + pid + R"(\.dmp)");
    EXPECT_TRUE(std::regex_match(result.records[0].filename().string(), pattern)) << result.records[0];

    const std::string record = ReadFileBytes(result.records[0].string());
    EXPECT_NE(record.find(std::string("cause: signal ") + std::to_string(c.signal) + " (" + c.name + ")"),
              std::string::npos)
        << record;
    EXPECT_NE(record.find(std::string("dump type: ") + c.dumpType + "\n"), std::string::npos) << record;
    EXPECT_NE(record.find("back-trace:\n"), std::string::npos);
    EXPECT_GT(record.size(), record.find("back-trace:\n") + 12) << "the back-trace has frames";
}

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

    EXPECT_EQ(result.signal, SIGABRT);
    ASSERT_EQ(result.records.size(), 1u);
    EXPECT_NE(ReadFileBytes(result.records[0].string()).find("cause: terminate: options lost"), std::string::npos);
}

// Deep enough to overflow any thread's stack; each frame keeps its buffer.
int Recurse(int depth)
{
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    return depth < INT_MAX ? Recurse(depth + 1) + frame[0] : 0;
}

class COverflowingWork : public CThreadWork {
public:
    void Run() override { Recurse(0); }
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
        thread.SignalWork();
        // The worker's crash ends the process.
        for (;;)
            pause();
    });

    EXPECT_EQ(result.signal, SIGSEGV);
    ASSERT_EQ(result.records.size(), 1u);
    const std::string name = result.records[0].filename().string();
    EXPECT_EQ(name.find("_T" + Hex(result.pid) + ".dmp"), std::string::npos) << name << ": not the main thread";
    EXPECT_NE(ReadFileBytes(result.records[0].string()).find("cause: signal 11 (SIGSEGV)"), std::string::npos);
}

TEST(CrashDumpTest, AnExecutableWithoutAFolderWritesNoRecordButStillDies)
{
    pid_t pid = fork();
    if (pid == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        InstallCrashFilter("korvanel");
        raise(SIGSEGV);
        _exit(99);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);
    EXPECT_FALSE(std::filesystem::exists("dmp"));
}

} // namespace
