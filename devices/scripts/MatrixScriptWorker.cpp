/*
 * Owns one worker child process and exchanges framed requests and replies with it. Start launches
 * the process and waits for its ready frame. Compile and Run number each request, and Ask sends it
 * through Exchange, follows next-stage frames through Receive and decodes the reply, checking that
 * every frame names the current request. Each failure after start goes through Ended, which waits
 * briefly for a worker that left by itself and kills the others. The per-request deadline is a
 * process-wide atomic that SetMatrixScriptDeadline swaps.
 */
#include "devices/scripts/MatrixScriptWorker.h"

#include "devices/scripts/MatrixWorkerFrames.h"

#include <atomic>
#include <chrono>

namespace {

// A process start under the sanitisers on a busy machine takes a second or more; a worker that is not ready by
// then will not be.
constexpr auto kReadyBound = std::chrono::seconds(10);
// A worker that closed its channel is on its way out; past this it is killed.
constexpr auto kLeavingBound = std::chrono::seconds(1);

// Read once as each exchange or stage begins, so a change applies from the next one.
std::atomic<std::chrono::milliseconds::rep> deadlineMs{CMatrixScriptLimits::kDeadline.count()};

std::string NotStarted(const std::string& path, const std::string& reason)
{
    return "\nThe matrix script worker " + path + " could not be started: " + reason + ".\n";
}

// The line of a worker's end: the limit that ended it, or how it ended.
std::string EndLine(const CHILD_END& end)
{
    using LIMIT = CMatrixScriptLimits::LIMIT;
    // These exit codes mean the worker met a limit it enforces itself; an end by signal never maps
    // to a limit.
    if (!end.signalled && end.value == kWorkerExitMemory)
        return CMatrixScriptLimits::Describe(LIMIT::Memory);
    if (!end.signalled && end.value == kWorkerExitTextSize)
        return CMatrixScriptLimits::Describe(LIMIT::TextSize);
    return "The script's worker ended with " + end.Describe() + ".\n";
}

} // namespace

std::unique_ptr<CMatrixScriptWorker> CMatrixScriptWorker::Start(const std::string& path,
                                                                 MATRIX_WORKER_FAILURE& failure)
{
    // started stays false on every path out of Start, so a worker that launched but never got
    // ready also leads the runner to keep the script.
    failure = {};
    failure.started = false;
    std::string error;
    std::unique_ptr<CChildProcess> process = CChildProcess::Start(path, {}, error);
    if (!process) {
        failure.line = NotStarted(path, error);
        return nullptr;
    }
    std::string body;
    // The ready frame gets its own longer bound rather than the scripts' deadline.
    const FRAME_READ read = ReadFrame(process->Channel(), kMaxReplyBytes, Clock::now() + kReadyBound, body);
    if (read == FRAME_READ::Done && DecodeReady(body))
        return std::unique_ptr<CMatrixScriptWorker>(new CMatrixScriptWorker(std::move(process)));
    // A closed channel means the worker is exiting, so its end is awaited. A timeout, an oversized
    // frame or a bad ready frame leaves it running, so it is killed.
    failure.end = read == FRAME_READ::Closed ? process->AwaitEnd(kLeavingBound) : process->Kill();
    failure.line = NotStarted(path, read == FRAME_READ::TimedOut ? "it was not ready in time"
        : read == FRAME_READ::Closed ? "it ended with " + failure.end.Describe() + " before it was ready"
                                     : "it does not speak the worker's protocol");
    return nullptr;
}

MATRIX_WORKER_FAILURE CMatrixScriptWorker::Ended(WORKER_END how, std::string line)
{
    MATRIX_WORKER_FAILURE failure;
    failure.end = how == WORKER_END::Left ? process_->AwaitEnd(kLeavingBound) : process_->Kill();
    // The deadline's line is followed by the aborted line; Left reports the end itself, which may
    // name a memory or text limit.
    if (how == WORKER_END::Deadline)
        failure.line = CMatrixScriptLimits::Describe(CMatrixScriptLimits::LIMIT::Deadline)
            + CMatrixScriptLimits::kAbortedLine;
    else
        failure.line = how == WORKER_END::Left ? EndLine(failure.end) : std::move(line);
    return failure;
}

std::optional<std::string> CMatrixScriptWorker::Exchange(const std::string& request, MATRIX_WORKER_FAILURE& failure)
{
    // One deadline covers both the write and the first reply.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(deadlineMs.load());
    if (const auto sent = WriteFrame(process_->Channel(), request, deadline); sent != CProcessChannel::IO::Done) {
        // A write that timed out counts as the deadline; any other write failure counts as the
        // worker having left.
        failure = Ended(sent == CProcessChannel::IO::TimedOut ? WORKER_END::Deadline : WORKER_END::Left);
        return std::nullopt;
    }
    return Receive(deadline, failure);
}

std::optional<std::string> CMatrixScriptWorker::Receive(Clock::time_point deadline, MATRIX_WORKER_FAILURE& failure)
{
    std::string body;
    switch (ReadFrame(process_->Channel(), kMaxReplyBytes, deadline, body)) {
    case FRAME_READ::Done:
        return body;
    case FRAME_READ::TimedOut:
        failure = Ended(WORKER_END::Deadline);
        break;
    case FRAME_READ::Closed:
        failure = Ended(WORKER_END::Left);
        break;
    case FRAME_READ::TooLong:
        // A frame is not read past kMaxReplyBytes, and the worker is ended as refused.
        failure = Ended(WORKER_END::Refused, "The script's worker sent a reply longer than "
            + std::to_string(kMaxReplyBytes) + " bytes.\n");
        break;
    }
    return std::nullopt;
}

MATRIX_WORKER_FAILURE CMatrixScriptWorker::Unasked(uint32_t request)
{
    return Ended(WORKER_END::Refused, "The script's worker sent a reply to request " + std::to_string(request)
        + " while request " + std::to_string(requests_) + " waited.\n");
}

template <class REPLY>
std::optional<REPLY> CMatrixScriptWorker::Ask(const std::string& request,
                                              std::optional<REPLY> (*decode)(std::string_view), int stages,
                                              MATRIX_WORKER_FAILURE& failure)
{
    std::optional<std::string> body = Exchange(request, failure);
    // Each next-stage frame naming the current request starts a new wait with a fresh deadline.
    // With stages 3, the first two frames may say go on and the third must be the reply. With
    // stages 1, as for Run, any next-stage frame ends the worker.
    for (int stage = 1; body; ++stage) {
        const std::optional<uint32_t> goesOn = DecodeNextStage(*body);
        // A frame that is not a next-stage frame is the reply to decode.
        if (!goesOn)
            break;
        if (*goesOn != requests_) {
            failure = Unasked(*goesOn);
            return std::nullopt;
        }
        if (stage == stages) {
            failure = Ended(WORKER_END::Refused, "The script's worker went on with request "
                + std::to_string(requests_) + " past its last stage.\n");
            return std::nullopt;
        }
        body = Receive(Clock::now() + std::chrono::milliseconds(deadlineMs.load()), failure);
    }
    if (!body)
        return std::nullopt;
    std::optional<REPLY> reply = decode(*body);
    if (!reply) {
        failure = Ended(WORKER_END::Refused, "The script's worker sent a reply that does not read.\n");
    } else if (reply->request != requests_) {
        // A reply of its own accord, or to an earlier request, might be taken for the answer to this one.
        failure = Unasked(reply->request);
        reply.reset();
    }
    return reply;
}

std::optional<MATRIX_COMPILE_REPLY> CMatrixScriptWorker::Compile(std::string_view script,
                                                                 MATRIX_WORKER_FAILURE& failure)
{
    // The pre-increment gives the request the new number that every answer is checked against.
    return Ask(EncodeCompileRequest(++requests_, script), DecodeCompileReply, kMaxCompileStages, failure);
}

std::optional<MATRIX_RUN_REPLY> CMatrixScriptWorker::Run(const SWITCH_PLAN& plan, MATRIX_WORKER_FAILURE& failure)
{
    return Ask(EncodeRunRequest(++requests_, plan), DecodeRunReply, 1, failure);
}

std::chrono::milliseconds SetMatrixScriptDeadline(std::chrono::milliseconds deadline)
{
    // exchange returns the old value, so a caller can restore it afterwards.
    return std::chrono::milliseconds(deadlineMs.exchange(deadline.count()));
}
