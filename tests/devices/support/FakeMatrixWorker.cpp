// A matrix-script worker that speaks the worker's protocol but misbehaves as the variable KORVANEL_FAKE_WORKER says:
// "unasked": after its answer to a compile it sends a reply that nobody asked for, whose bytes read "EVIL", and
// answers each run with "GOOD"; "exits": at the first run it closes its channel and exits with status 7 a moment
// later; "stages": it goes on with each request in as many further stages as a compile may have, then answers a
// run with "GOOD". Every compile compiles, with the separator "^-^".
#include "devices/scripts/MatrixWorkerFrames.h"
#include "devices/scripts/MatrixWorkerProtocol.h"
#include "platform/ProcessChannel.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

MATRIX_RUN_REPLY Ran(uint32_t request, const std::string& code)
{
    MATRIX_RUN_REPLY reply;
    reply.finished = true;
    reply.code = code;
    reply.request = request;
    return reply;
}

} // namespace

int main()
{
    const char* given = std::getenv("KORVANEL_FAKE_WORKER");
    const std::string mode = given ? given : "";
    CProcessChannel channel = CProcessChannel::OfParent();
    if (WriteFrame(channel, EncodeReady(), std::nullopt) != CProcessChannel::IO::Done)
        return 1;
    std::string body;
    while (ReadFrame(channel, kMaxRequestBytes, std::nullopt, body) == FRAME_READ::Done) {
        const std::optional<MATRIX_REQUEST> request = DecodeRequest(body);
        if (!request)
            return 1;
        std::vector<std::string> replies;
        if (mode == "stages")
            replies.assign(kMaxCompileStages - 1, EncodeNextStage(request->number));
        if (request->kind == MATRIX_MESSAGE::Compile) {
            MATRIX_COMPILE_REPLY compiled;
            compiled.compiled = true;
            compiled.sp = "^-^";
            compiled.request = request->number;
            replies.push_back(EncodeCompileReply(compiled));
            if (mode == "unasked")
                replies.push_back(EncodeRunReply(Ran(request->number, "EVIL^-^")));
        } else if (mode == "exits") {
            channel.Close();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            _exit(7);
        } else {
            replies.push_back(EncodeRunReply(Ran(request->number, "GOOD^-^")));
        }
        for (const std::string& reply : replies) {
            if (WriteFrame(channel, reply, std::nullopt) != CProcessChannel::IO::Done)
                return 1;
        }
    }
    return 0;
}
