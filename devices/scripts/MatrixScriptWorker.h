#pragma once

#include "devices/scripts/MatrixSwitchPlan.h"
#include "devices/scripts/MatrixWorkerProtocol.h"
#include "platform/ChildProcess.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Why a worker gave no answer. After a failure no worker is left: it was never started, or it has ended.
struct MATRIX_WORKER_FAILURE {
    std::string line;      // for the debugger output: the path that would not start, or how the worker ended
    bool started = true; // false: no worker could be started
    CHILD_END end;       // how a started worker ended
};

// How long each request to a worker may take, CMatrixScriptLimits::kDeadline unless changed; returns the previous
// value. A test whose script must meet another limit first lengthens it, since on a busy machine any script that
// works for a while can meet the deadline first.
std::chrono::milliseconds SetMatrixScriptDeadline(std::chrono::milliseconds deadline);

// A running matrix-script worker, as the program sees it. Each request waits at most the scripts' deadline for its
// answer, and a compile as long again for each further stage (MatrixWorkerProtocol.h); a worker that does not answer
// in time, ends, answers what does not read, or sends a reply that does not answer the request waiting, is ended and
// reaped. A worker that ends by itself is told by its own end.
class CMatrixScriptWorker {
public:
    // Starts the worker program and waits until it is ready; null with the failure when it is not.
    static std::unique_ptr<CMatrixScriptWorker> Start(const std::string& path, MATRIX_WORKER_FAILURE& failure);
    // Kills the worker: nothing of it is worth waiting for.
    ~CMatrixScriptWorker() = default;
    CMatrixScriptWorker(const CMatrixScriptWorker&) = delete;
    CMatrixScriptWorker& operator=(const CMatrixScriptWorker&) = delete;

    // None with the failure when the worker gave no answer; it is gone then.
    std::optional<MATRIX_COMPILE_REPLY> Compile(std::string_view script, MATRIX_WORKER_FAILURE& failure);
    std::optional<MATRIX_RUN_REPLY> Run(const SWITCH_PLAN& plan, MATRIX_WORKER_FAILURE& failure);

private:
    // How a worker came to end: past the deadline, by itself (its channel closed), or ended for what it sent.
    enum class WORKER_END { Deadline, Left, Refused };

    explicit CMatrixScriptWorker(std::unique_ptr<CChildProcess> process) : process_(std::move(process)) {}

    using Clock = std::chrono::steady_clock;

    // The body of the first frame that answers the request, or none with the failure.
    std::optional<std::string> Exchange(const std::string& request, MATRIX_WORKER_FAILURE& failure);
    // The body of the next frame by the deadline, or none with the failure.
    std::optional<std::string> Receive(Clock::time_point deadline, MATRIX_WORKER_FAILURE& failure);
    // The reply as the decoder reads it, after at most stages - 1 further stages of the request, each with the
    // deadline anew; a reply that does not read, a stage past those, or either answering another request, ends the
    // worker.
    template <class REPLY>
    std::optional<REPLY> Ask(const std::string& request, std::optional<REPLY> (*decode)(std::string_view), int stages,
                             MATRIX_WORKER_FAILURE& failure);
    // Ends the worker for a frame that answers the other request.
    MATRIX_WORKER_FAILURE Unasked(uint32_t request);
    // Ends the worker and describes the failure: the deadline's line, that of the worker's own end, or the one
    // given.
    MATRIX_WORKER_FAILURE Ended(WORKER_END how, std::string line = {});

    std::unique_ptr<CChildProcess> process_;
    // The number of the last request sent.
    uint32_t requests_ = 0;
};
