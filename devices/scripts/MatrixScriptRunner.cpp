#include "devices/scripts/MatrixScriptRunner.h"

#include "devices/scripts/MatrixCommandBytes.h"
#include "devices/scripts/MatrixScriptWorker.h"
#include "devices/scripts/MatrixWorkerPath.h"
#include "platform/DebugOutput.h"

CMatrixScriptRunner::CMatrixScriptRunner() : CMatrixScriptRunner(MatrixWorkerPath()) {}

CMatrixScriptRunner::CMatrixScriptRunner(std::string workerPath) : workerPath_(std::move(workerPath)) {}

CMatrixScriptRunner::~CMatrixScriptRunner() = default;

void CMatrixScriptRunner::Forget()
{
    script_.reset();
}

std::optional<MATRIX_COMPILE_REPLY> CMatrixScriptRunner::CompileInWorker(std::string_view script,
                                                                         MATRIX_WORKER_FAILURE& failure)
{
    if (!worker_)
        worker_ = CMatrixScriptWorker::Start(workerPath_, failure);
    if (!worker_)
        return std::nullopt;
    std::optional<MATRIX_COMPILE_REPLY> reply = worker_->Compile(script, failure);
    if (!reply)
        worker_.reset();
    return reply;
}

bool CMatrixScriptRunner::Compile(std::string_view script)
{
    Forget();
    MATRIX_WORKER_FAILURE failure;
    const std::optional<MATRIX_COMPILE_REPLY> reply = CompileInWorker(script, failure);
    if (!reply) {
        if (failure.started) {
            OutputDebugString(failure.line + "\nBuild() failed.\n");
        } else {
            OutputDebugString(failure.line);
            script_ = std::string(script);
        }
        return false;
    }
    return Take(*reply, script);
}

bool CMatrixScriptRunner::Take(const MATRIX_COMPILE_REPLY& reply, std::string_view script)
{
    if (!reply.lines.empty())
        OutputDebugString(reply.lines);
    if (!reply.compiled)
        return false;
    sp_ = reply.sp;
    nCmdDelay_ = reply.nCmdDelay;
    nSwitchDelay_ = reply.nSwitchDelay;
    nRepeat_ = reply.nRepeat;
    script_ = std::string(script);
    return true;
}

bool CMatrixScriptRunner::EnsureCompiled()
{
    if (!script_)
        return false;
    // A live worker holds the kept script: a failure either drops the script or ends the worker.
    if (worker_)
        return true;
    const std::string script = *script_;
    return Compile(script);
}

bool CMatrixScriptRunner::MakeCode(const SWITCH_PLAN& plan, std::string& code)
{
    if (!EnsureCompiled())
        return false;
    MATRIX_WORKER_FAILURE failure;
    std::optional<MATRIX_RUN_REPLY> reply = worker_->Run(plan, failure);
    if (!reply) {
        worker_.reset();
        OutputDebugString(failure.line);
        return false;
    }
    if (!reply->lines.empty())
        OutputDebugString(reply->lines);
    if (!reply->finished)
        return false;
    code = std::move(reply->code);
    return true;
}

void CMatrixScriptRunner::Run(CCommBase& port, const SWITCH_PLAN& plan, int32_t* switchDelay, bool release)
{
    std::string code;
    if (!MakeCode(plan, code))
        return;
    SendCommandBytes(port, code, sp_, release, nRepeat_, nCmdDelay_);
    if (switchDelay)
        *switchDelay = nSwitchDelay_;
}
