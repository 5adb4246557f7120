#pragma once

#include "devices/scripts/MatrixSwitchPlan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CCommBase;
class CMatrixScriptWorker;
struct MATRIX_COMPILE_REPLY;
struct MATRIX_WORKER_FAILURE;

// Compiles the switch script of a matrix model and runs its make_code for a switch plan, in a worker process of
// its own (MatrixScriptLimits.h has the limits that hold there); nothing of a script runs in this process. The
// worker starts at the first use and ends with the runner; a worker that ended (at a limit, or for any other reason)
// is replaced by the next compile or run, which compiles the kept script in the new one first. Not thread-safe:
// its owner serialises the calls.
class CMatrixScriptRunner {
public:
    CMatrixScriptRunner();
    // With the worker program at that path.
    explicit CMatrixScriptRunner(std::string workerPath);
    ~CMatrixScriptRunner();
    CMatrixScriptRunner(const CMatrixScriptRunner&) = delete;
    CMatrixScriptRunner& operator=(const CMatrixScriptRunner&) = delete;

    // Replaces the script and reads its globals after its global initialisers ran; false when it does not build,
    // an initialiser fails or passes a limit, it has no make_code, or one of its globals nRepeat, nCmdDelay and
    // nSwitchDelay is not an int or a uint, is past its bound as the script wrote it (MatrixScriptLimits.h) or
    // cannot be judged so, with the reason on the debugger output. After a failure nothing runs until the next
    // successful compile; only when no worker could be started is the script kept, for the next run to try again.
    bool Compile(std::string_view script);

    // Drops the compiled script: nothing runs until the next successful compile.
    void Forget();
    // Whether a script is there to run: compiled, or kept for a worker that could not be started yet.
    bool HasScript() const { return script_.has_value(); }

    // Runs make_code with the plan's inputs and output lists; false when there is no script, or it did not
    // finish, went past one of its limits or ended its worker, with the reason on the debugger output; the code is
    // then untouched.
    bool MakeCode(const SWITCH_PLAN& plan, std::string& code);

    // make_code as a request runs it, short of the port: false also when its commands would wait past the bound of
    // a run (RunWaitsPastBound), with that line.
    bool MakeSwitchCode(const SWITCH_PLAN& plan, std::string& code);

    // One request: make_code, then its command bytes to the port (SendCommandBytes), then the script's switch
    // delay into switchDelay when given. A script that does not finish, or whose commands would wait past the bound
    // of a run, sends nothing and reports no delay. False when not every command reached the port, with the reason
    // on the debugger output and in Failure().
    bool Run(CCommBase& port, const SWITCH_PLAN& plan, int32_t* switchDelay, bool release);

    // What the last Compile, MakeCode, MakeSwitchCode or Run that failed wrote to the debugger output, never empty
    // after a failure; empty after one that succeeded.
    const std::string& Failure() const { return failure_; }

    // The script's globals "sp", "nCmdDelay", "nSwitchDelay" and "nRepeat", or their defaults.
    const std::string& Separator() const { return sp_; }
    int32_t CmdDelay() const { return nCmdDelay_; }
    int32_t SwitchDelay() const { return nSwitchDelay_; }
    int32_t Repeat() const { return nRepeat_; }

private:
    // Compiles in the current worker, started first when there is none; none with the failure.
    std::optional<MATRIX_COMPILE_REPLY> CompileInWorker(std::string_view script, MATRIX_WORKER_FAILURE& failure);
    // Takes the reply of a compile of the script: its lines to the debugger output, and its globals when it
    // compiled.
    bool Take(const MATRIX_COMPILE_REPLY& reply, std::string_view script);
    // The kept script compiled in a worker; false with the reason on the debugger output.
    bool EnsureCompiled();
    // The lines to the debugger output, and to the failure of this call.
    void Report(const std::string& lines);

    std::string workerPath_;
    std::unique_ptr<CMatrixScriptWorker> worker_;
    // The script that runs, kept to compile it again in a new worker.
    std::optional<std::string> script_;

    std::string failure_;
    std::string sp_;
    int32_t nCmdDelay_ = 0;
    int32_t nSwitchDelay_ = 0;
    int32_t nRepeat_ = 1;
};
