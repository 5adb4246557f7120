/*
 * A logger that records each call as a "kind:payload" string in calls, in the order received.
 * WriteBytes records only the size, and IsEnabled is always true. WriteStream takes the stream
 * over by resetting the caller's pointer, while WriteStreamA leaves the stream with the caller.
 */
#pragma once

#include "core/diagnostics/DebugLog.h"

#include <string>
#include <vector>

// A logger that keeps what it is given and takes streams over.
class CRecordingLog : public CDebugLog {
public:
    bool IsEnabled() override { return true; }
    void WriteStream(std::unique_ptr<std::ostringstream>& stream) override
    {
        calls.push_back("stream:" + stream->str());
        stream.reset();
    }
    void WriteStreamA(std::unique_ptr<std::ostringstream>& stream) override { calls.push_back("streamA:" + stream->str()); }
    void WriteBytes(const void*, size_t size) override { calls.push_back("bytes:" + std::to_string(size)); }
    void WriteLevelText(int level, std::string_view text) override
    {
        calls.push_back("level:" + std::to_string(level) + ":" + std::string(text));
    }
    void WriteText(std::string_view text) override { calls.push_back("text:" + std::string(text)); }
    void WriteTextA(std::string_view text) override { calls.push_back("textA:" + std::string(text)); }

    std::vector<std::string> calls;
};
