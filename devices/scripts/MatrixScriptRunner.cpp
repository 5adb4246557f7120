/*
 * Drives a script through a worker process. Compile starts the worker when there is none, sends it
 * the script and keeps its globals. MakeCode, MakeSwitchCode and Run first rebuild a missing
 * worker from the kept script and then ask it to run make_code. Each public call clears failure_
 * at its start, and every failure goes through Report, so Failure() holds only that call's lines.
 * A call that gets no reply from the worker drops worker_, so the next call starts a fresh one.
 */
#include "devices/scripts/MatrixScriptRunner.h"

#include "devices/scripts/MatrixCommandBytes.h"
#include "devices/scripts/MatrixScriptLimits.h"
#include "devices/scripts/MatrixScriptWorker.h"
#include "devices/scripts/MatrixWorkerPath.h"
#include "platform/DebugOutput.h"

#include <algorithm>
#include <limits>

namespace {

// A number at most its bound as 32 bits: one below the least an int holds waits nothing and sends once all the same.
int32_t AsInt32(double value)
{
    // Only the low end is clamped: -3e9 becomes the least int32. Take calls this only after
    // GlobalsPastBounds found nothing to report.
    return static_cast<int32_t>(std::max(value, double{std::numeric_limits<int32_t>::min()}));
}

} // namespace

CMatrixScriptRunner::CMatrixScriptRunner() : CMatrixScriptRunner(MatrixWorkerPath()) {}

CMatrixScriptRunner::CMatrixScriptRunner(std::string workerPath) : workerPath_(std::move(workerPath)) {}

CMatrixScriptRunner::~CMatrixScriptRunner() = default;

void CMatrixScriptRunner::Forget()
{
    script_.reset();
}

void CMatrixScriptRunner::Report(const std::string& lines)
{
    if (lines.empty())
        return;
    OutputDebugString(lines);
    failure_ += lines;
}

std::optional<MATRIX_COMPILE_REPLY> CMatrixScriptRunner::CompileInWorker(std::string_view script,
                                                                         MATRIX_WORKER_FAILURE& failure)
{
    // A worker left from an earlier call is reused, and this compile replaces the script it holds.
    if (!worker_)
        worker_ = CMatrixScriptWorker::Start(workerPath_, failure);
    if (!worker_)
        return std::nullopt;
    std::optional<MATRIX_COMPILE_REPLY> reply = worker_->Compile(script, failure);
    // No reply means the worker has ended, so the handle is dropped and the next call starts a new
    // one.
    if (!reply)
        worker_.reset();
    return reply;
}

bool CMatrixScriptRunner::Compile(std::string_view script)
{
    // Forget comes first so that a failed compile leaves no earlier script able to run.
    Forget();
    failure_.clear();
    MATRIX_WORKER_FAILURE failure;
    const std::optional<MATRIX_COMPILE_REPLY> reply = CompileInWorker(script, failure);
    if (!reply) {
        // started means a worker existed but ended during the compile, so the script is dropped.
        // Otherwise no worker could start, and the script is kept so EnsureCompiled can try it
        // again.
        if (failure.started) {
            Report(failure.line + "\nBuild() failed.\n");
        } else {
            Report(failure.line);
            script_ = std::string(script);
        }
        return false;
    }
    return Take(*reply, script);
}

bool CMatrixScriptRunner::Take(const MATRIX_COMPILE_REPLY& reply, std::string_view script)
{
    Report(reply.lines);
    if (!reply.compiled)
        return false;
    // The thread that switches waits what the globals ask.
    if (const std::string past
        = CMatrixScriptLimits::GlobalsPastBounds(reply.nRepeat, reply.nCmdDelay, reply.nSwitchDelay);
        !past.empty()) {
        Report(past);
        return false;
    }
    // The globals are stored only after every check passed; a rejected compile leaves the earlier
    // sp_ and delays as they were.
    sp_ = reply.sp;
    nCmdDelay_ = AsInt32(reply.nCmdDelay);
    nSwitchDelay_ = AsInt32(reply.nSwitchDelay);
    nRepeat_ = AsInt32(reply.nRepeat);
    script_ = std::string(script);
    return true;
}

bool CMatrixScriptRunner::EnsureCompiled()
{
    if (!script_) {
        // The compile that failed said why when it ran; the caller of a run reads only the run's failure.
        Report("There is no compiled matrix script to run.\n");
        return false;
    }
    // A live worker holds the kept script: a failure either drops the script or ends the worker.
    if (worker_)
        return true;
    // Copied before Compile, because Compile calls Forget, which resets the string the view would
    // point into.
    const std::string script = *script_;
    return Compile(script);
}

bool CMatrixScriptRunner::MakeCode(const SWITCH_PLAN& plan, std::string& code)
{
    failure_.clear();
    if (!EnsureCompiled())
        return false;
    MATRIX_WORKER_FAILURE failure;
    std::optional<MATRIX_RUN_REPLY> reply = worker_->Run(plan, failure);
    if (!reply) {
        // Reset so the next call restarts the worker and compiles the kept script in it.
        worker_.reset();
        Report(failure.line);
        return false;
    }
    Report(reply->lines);
    // A run that did not finish still reported its lines, and code is left untouched.
    if (!reply->finished)
        return false;
    code = std::move(reply->code);
    return true;
}

bool CMatrixScriptRunner::MakeSwitchCode(const SWITCH_PLAN& plan, std::string& code)
{
    std::string made;
    if (!MakeCode(plan, made))
        return false;
    // Checks the made commands against the bound of a run using the separator, repeat count and
    // command delay; code is assigned only once this passes.
    if (const std::string past = RunWaitsPastBound(made, sp_, nRepeat_, nCmdDelay_); !past.empty()) {
        Report(past);
        return false;
    }
    code = std::move(made);
    return true;
}

bool CMatrixScriptRunner::Run(CCommBase& port, const SWITCH_PLAN& plan, int32_t* switchDelay, bool release)
{
    std::string code;
    if (!MakeSwitchCode(plan, code))
        return false;
    if (const std::string unsent = SendCommandBytes(port, code, sp_, release, nRepeat_, nCmdDelay_);
        !unsent.empty()) {
        Report(unsent);
        return false;
    }
    // The switch delay is reported only after every command reached the port.
    if (switchDelay)
        *switchDelay = nSwitchDelay_;
    return true;
}
