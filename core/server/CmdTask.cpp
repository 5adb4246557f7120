/*
 * Runs one read's requests on a pool thread. Each frame that is not a heartbeat goes to the
 * dispatcher, and a non-empty reply is written back as a frame.
 */
#include "core/server/CmdTask.h"

#include "core/server/RequestCodes.h"
#include "core/server/RequestFrames.h"
#include "core/server/ZOLTReqDispatcher.h"

#include <sstream>

void CCmdTask::Run()
{
    for (const REQUEST_FRAME& frame : ScanFrames(buffer_->Data(), buffer_->Size()).frames) {
        if (frame.code == COMMAND_KEEP_LIFE)
            continue;
        auto reply = std::make_shared<std::ostringstream>();
        // The length is counted in UTF-16 units, so a 7-byte body gives 3 and its last byte is
        // dropped.
        client_->Dispatcher().Dispatch(*client_, frame.code, FrameBodyText(frame), frame.bodyBytes / 2, reply);
        const std::string text = reply->str();
        if (text.empty())
            continue;
        const auto bytes = CRefPtr<CStringStreamBuffer>::Adopt(new CStringStreamBuffer(ReplyFrame(frame, text)));
        client_->Context().Write(*bytes);
    }
}
