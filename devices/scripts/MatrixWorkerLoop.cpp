/*
 * Runs the worker side of the protocol. It builds the script engine, sends Ready, then loops: it
 * reads one request frame, decodes it, runs Compile or MakeCode on the engine, and writes back a
 * reply carrying the request's number. A closed or timed-out channel ends the loop with status 0,
 * and an oversized or undecodable request ends it with kWorkerExitBadRequest. No read or write is
 * given a deadline, so the worker waits on the program for as long as it takes.
 */
#include "devices/scripts/MatrixWorkerLoop.h"

#include "devices/scripts/MatrixScriptEngine.h"
#include "devices/scripts/MatrixWorkerFrames.h"
#include "devices/scripts/MatrixWorkerProtocol.h"
#include "platform/ProcessChannel.h"

#include <cstdlib>
#include <optional>

int ServeMatrixScripts(CProcessChannel& channel)
{
    // The callback given to the engine ends the process at once with status 0, without unwinding,
    // whenever the channel reports that its peer is gone.
    CMatrixScriptEngine engine([&channel] {
        // Nobody waits for the script any more.
        if (channel.PeerGone())
            std::_Exit(0);
    });
    if (!engine.Ready())
        return kWorkerExitUnready;
    if (WriteFrame(channel, EncodeReady(), std::nullopt) != CProcessChannel::IO::Done)
        return 0;
    std::string body;
    for (;;) {
        const FRAME_READ read = ReadFrame(channel, kMaxRequestBytes, std::nullopt, body);
        if (read == FRAME_READ::TooLong)
            return kWorkerExitBadRequest;
        if (read != FRAME_READ::Done)
            return 0;
        const std::optional<MATRIX_REQUEST> request = DecodeRequest(body);
        if (!request)
            return kWorkerExitBadRequest;
        std::string reply;
        if (request->kind == MATRIX_MESSAGE::Compile) {
            // A stage that cannot be told cannot be answered either: the reply's write fails too.
            MATRIX_COMPILE_REPLY compiled = engine.Compile(
                request->script, [&] { WriteFrame(channel, EncodeNextStage(request->number), std::nullopt); });
            // The engine's reply does not carry the request number; it is stamped here so that the
            // program can match the reply, and any NextStage frames sent before it, to its
            // request.
            compiled.request = request->number;
            reply = EncodeCompileReply(compiled);
        } else {
            MATRIX_RUN_REPLY ran = engine.MakeCode(request->plan);
            ran.request = request->number;
            reply = EncodeRunReply(ran);
        }
        // A failed reply write means the program is gone, so the worker ends quietly instead of
        // waiting for a request that cannot come.
        if (WriteFrame(channel, reply, std::nullopt) != CProcessChannel::IO::Done)
            return 0;
    }
}
