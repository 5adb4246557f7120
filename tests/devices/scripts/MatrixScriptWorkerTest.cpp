// The runner's worker process: when it starts and ends, what the program sees when it cannot start, and what a
// worker at its ceiling held.
#include "support/devices/InProcessScripts.h"
#include "devices/scripts/MatrixScriptLimits.h"
#include "devices/scripts/MatrixScriptRunner.h"
#include "devices/scripts/MatrixScriptWorker.h"
#include "devices/scripts/MatrixWorkerPath.h"
#include "devices/scripts/MatrixWorkerProcesses.h"
#include "devices/scripts/RecordingPort.h"
#include "devices/TestMatrixScripts.h"
#include "support/CapturedDebugOutput.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// What a worker may hold besides its ceiling: its code and stacks, and under the sanitisers their runtime and the
// shadow of the memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr size_t kPeakBound = CMatrixScriptLimits::kMaxMemoryBytes + (size_t{64} << 20);
#else
constexpr size_t kPeakBound = CMatrixScriptLimits::kMaxMemoryBytes + (size_t{16} << 20);
#endif

TEST(MatrixScriptWorkerLife, ARunnerStartsItsWorkerAtTheFirstUseKeepsItAndEndsItWithItself)
{
    {
        CMatrixScriptRunner runner;
        EXPECT_TRUE(MatrixWorkersOf().empty());
        ASSERT_TRUE(runner.Compile(ScriptProducing("'a'")));
        const std::vector<int> workers = MatrixWorkersOf();
        ASSERT_EQ(workers.size(), 1u);
        std::string code;
        ASSERT_TRUE(runner.MakeCode({{1, {2}}}, code));
        ASSERT_TRUE(runner.Compile(ScriptProducing("'b'")));
        ASSERT_TRUE(runner.MakeCode({{1, {2}}}, code));
        EXPECT_EQ(code, "b");
        EXPECT_EQ(MatrixWorkersOf(), workers);

        CMatrixScriptRunner other;
        ASSERT_TRUE(other.Compile(ScriptProducing("'c'")));
        EXPECT_EQ(MatrixWorkersOf().size(), 2u);
    }
    // Ended and reaped: not even a zombie is left.
    EXPECT_TRUE(MatrixWorkersOf().empty());
}

struct KILLED_PROGRAM {
    const char* name;
    bool running; // the worker runs a script when the program is killed
};

class ProgramKilled : public testing::TestWithParam<KILLED_PROGRAM> {};

// A program that is killed cannot end its worker: the worker sees the channel close, whether it waits for a request
// or runs a script that would never end, and leaves.
TEST_P(ProgramKilled, ItsWorkerEndsByItself)
{
    // The orphaned worker comes to this process, which can then see it end.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int compiled[2];
    ASSERT_EQ(pipe(compiled), 0);
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        // The script runs until the program is killed, however late the test looks at it on a busy machine.
        SetMatrixScriptDeadline(std::chrono::minutes(10));
        CMatrixScriptRunner runner;
        const bool ok = runner.Compile(kMakeCodeHead + " { while (true) {} }");
        const char byte = ok ? 1 : 0;
        if (write(compiled[1], &byte, 1) == 1 && ok && GetParam().running) {
            std::string code;
            runner.MakeCode({{1, {2}}}, code);
        }
        pause();
        _exit(0);
    }
    // A failed check must not leave the program waiting forever, holding the test's output open.
    struct KILLED_AT_THE_END {
        pid_t pid;
        ~KILLED_AT_THE_END()
        {
            if (pid > 0 && kill(pid, SIGKILL) == 0)
                waitpid(pid, nullptr, 0);
        }
    } killedAtTheEnd{program};
    char byte = 0;
    ASSERT_EQ(read(compiled[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    const std::vector<int> workers = MatrixWorkersOf(program);
    ASSERT_EQ(workers.size(), 1u);
    if (GetParam().running) {
        const auto bound = std::chrono::steady_clock::now() + 10s;
        while (!IsRunning(workers.front()) && std::chrono::steady_clock::now() < bound) {
        }
        ASSERT_TRUE(IsRunning(workers.front()));
    }

    kill(program, SIGKILL);
    ASSERT_TRUE(AwaitChildEnd(program, 5s));
    killedAtTheEnd.pid = -1;
    const std::optional<int> status = AwaitChildEnd(workers.front(), 10s);
    ASSERT_TRUE(status) << "the worker is still there";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
}

INSTANTIATE_TEST_SUITE_P(Worker, ProgramKilled,
    testing::Values(KILLED_PROGRAM{"WaitingForARequest", false}, KILLED_PROGRAM{"RunningAScript", true}),
    [](const testing::TestParamInfo<KILLED_PROGRAM>& info) { return std::string(info.param.name); });

struct UNSTARTABLE {
    const char* name;
    bool present; // a file that cannot be run is there
    const char* reason;
};

class UnstartableWorker : public testing::TestWithParam<UNSTARTABLE> {};

// Nothing runs without a worker: every compile and run names the path, the switch writes nothing and reports no
// delay, and no script ran in this process instead.
TEST_P(UnstartableWorker, NothingIsWrittenAndEachTryNamesThePath)
{
    TempDir folder;
    const std::string path = folder.File("korvanel_matrix_worker");
    if (GetParam().present)
        WriteFileBytes(path, "#!/bin/sh\n");
    const InProcessScripts inProcess;
    CMatrixScriptRunner runner(path);
    CapturedDebugOutput output;
    EXPECT_FALSE(runner.Compile(ScriptProducing("'a'")));
    RecordingPort port;
    int32_t delay = 77;
    runner.Run(port, {{1, {2}}}, &delay, false);
    runner.Run(port, {{1, {2}}}, &delay, true);

    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(delay, 77);
    EXPECT_EQ(output.LinesWith("The matrix script worker " + path + " could not be started: "
        + GetParam().reason + "."), 3u) << output.Text();
    EXPECT_EQ(inProcess.Allocations(), 0);
    EXPECT_TRUE(MatrixWorkersOf().empty());
}

INSTANTIATE_TEST_SUITE_P(Worker, UnstartableWorker,
    testing::Values(UNSTARTABLE{"Missing", false, "No such file or directory"},
        UNSTARTABLE{"NotExecutable", true, "Permission denied"}),
    [](const testing::TestParamInfo<UNSTARTABLE>& info) { return std::string(info.param.name); });

// A runner whose worker could not start at first starts one at the next run once the program is there.
TEST(MatrixScriptWorkerLife, AWorkerThatAppearsLaterRunsTheKeptScript)
{
    TempDir folder;
    const std::string path = folder.File("korvanel_matrix_worker");
    CMatrixScriptRunner runner(path);
    CapturedDebugOutput output;
    EXPECT_FALSE(runner.Compile(ScriptProducing("'late'", "const string sp = '|';")));
    std::filesystem::copy_file(MatrixWorkerPath(), path);
    std::string code;
    EXPECT_TRUE(runner.MakeCode({{1, {2}}}, code));
    EXPECT_EQ(code, "late");
    EXPECT_EQ(runner.Separator(), "|");
}

struct MISBEHAVING_WORKER {
    const char* mode; // what the fake worker does (tests/devices/support/FakeMatrixWorker.cpp)
    std::string line; // how the debugger output tells it
};

void PrintTo(const MISBEHAVING_WORKER& worker, std::ostream* out)
{
    *out << worker.mode;
}

class MisbehavingWorker : public testing::TestWithParam<MISBEHAVING_WORKER> {};

// A reply that answers no request ends the worker before anything of it is taken, and so does a stage that a run
// does not have; a worker that exits by itself is told by its exit status, not by the kill that reaps it. Either way
// nothing is sent and no worker is left.
TEST_P(MisbehavingWorker, IsEndedAndTheSwitchSendsNothing)
{
    ASSERT_EQ(setenv("KORVANEL_FAKE_WORKER", GetParam().mode, 1), 0);
    CMatrixScriptRunner runner(FAKE_MATRIX_WORKER);
    ASSERT_TRUE(runner.Compile(ScriptProducing("'any'")));
    ASSERT_EQ(MatrixWorkersOf().size(), 1u);
    CapturedDebugOutput output;
    RecordingPort port;
    int32_t delay = 77;

    runner.Run(port, {{1, {2}}}, &delay, false);

    EXPECT_EQ(output.Text(), GetParam().line);
    EXPECT_EQ(port.writes, std::vector<std::string>{});
    EXPECT_EQ(delay, 77);
    EXPECT_TRUE(MatrixWorkersOf().empty());
}

INSTANTIATE_TEST_SUITE_P(Worker, MisbehavingWorker,
    testing::Values(
        MISBEHAVING_WORKER{"unasked", "The script's worker sent a reply to request 1 while request 2 waited.\n"},
        MISBEHAVING_WORKER{"exits", "The script's worker ended with exit status 7.\n"},
        MISBEHAVING_WORKER{"stages", "The script's worker went on with request 2 past its last stage.\n"}),
    [](const testing::TestParamInfo<MISBEHAVING_WORKER>& info) { return std::string(info.param.mode); });

// The operating system's limit of the worker's data where it applies (sanitisers reserve shadow memory that no such
// limit admits: there the worker counts what it allocates); either way, what a worker ended at its ceiling held.
TEST(MatrixScriptWorker, AWorkerEndedAtItsCeilingHeldLittleMoreThanIt)
{
    MATRIX_WORKER_FAILURE failure;
    const std::unique_ptr<CMatrixScriptWorker> worker = CMatrixScriptWorker::Start(MatrixWorkerPath(), failure);
    ASSERT_TRUE(worker) << failure.line;
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    const std::vector<int> workers = MatrixWorkersOf();
    ASSERT_EQ(workers.size(), 1u);
    std::ifstream limits("/proc/" + std::to_string(workers.front()) + "/limits");
    std::string line;
    while (std::getline(limits, line) && line.rfind("Max data size", 0) != 0) {
    }
    EXPECT_THAT(line, testing::MatchesRegex("Max data size +" + std::to_string(CMatrixScriptLimits::kMaxMemoryBytes)
        + " +" + std::to_string(CMatrixScriptLimits::kMaxMemoryBytes) + " +bytes *"));
#endif
    const std::optional<MATRIX_COMPILE_REPLY> compiled = worker->Compile("array<string> kept;\n" + kMakeCodeHead
        + " { while (true) { kept.resize(kept.length() + 1); kept[kept.length() - 1].resize(65536); } }", failure);
    ASSERT_TRUE(compiled && compiled->compiled);
    EXPECT_FALSE(worker->Run({{1, {2}}}, failure));
    EXPECT_EQ(failure.line, CMatrixScriptLimits::Describe(CMatrixScriptLimits::LIMIT::Memory));
    EXPECT_LT(failure.end.peakResidentBytes, kPeakBound) << failure.end.peakResidentBytes;
}

} // namespace
