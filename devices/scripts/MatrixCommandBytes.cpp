#include "devices/scripts/MatrixCommandBytes.h"

#include "devices/ports/CommBase.h"
#include "devices/host/ControllerHost.h"
#include "devices/host/ControllerOffline.h"
#include "devices/scripts/MatrixScriptLimits.h"
#include "platform/Clock.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

const uint8_t* Bytes(std::string_view text)
{
    return reinterpret_cast<const uint8_t*>(text.data());
}

// Writes the commands of one request and, when logging, notes each write. Once the port failed a write it is not
// tried again in this request: a device that does not answer costs the request one failure, not one per write.
class CommandWriter {
public:
    CommandWriter(CCommBase& port, bool release) : port_(port), release_(release)
    {
        log_ = ControllerDebugLog();
        if (log_ && log_->IsEnabled())
            stream_ = std::make_unique<std::ostringstream>();
        offline_ = ControllerIsOffline();
    }

    ~CommandWriter()
    {
        if (stream_)
            log_->WriteStream(stream_);
    }

    void Write(std::string_view command)
    {
        ++writes_;
        const bool written = offline_ || (!PortFailed() && port_.Send(Bytes(command), command.size()));
        if (!written && !PortFailed())
            failedAt_ = writes_;
        if (!stream_)
            return;
        if (release_)
            *stream_ << (written ? "\nrelease(ok): " : "\nrelease(failed): ");
        else
            *stream_ << (written ? "\nswitch(ok): " : "\nswitch(failed): ");
        *stream_ << command;
    }

    // Whether a write failed, so that nothing more goes out in this request.
    bool PortFailed() const { return failedAt_ != 0; }

    // The line of the writes that did not go out; empty when every one did.
    std::string Failure() const
    {
        if (!PortFailed())
            return {};
        return std::to_string(writes_ - failedAt_ + 1) + " of the " + std::to_string(writes_)
            + " writes of the command bytes did not go out: the port failed at write " + std::to_string(failedAt_)
            + (failedAt_ < writes_ ? " and was not tried again.\n" : ".\n");
    }

private:
    CCommBase& port_;
    bool release_;
    bool offline_ = false;
    size_t writes_ = 0;
    // The number of the write that failed, 0 while none did.
    size_t failedAt_ = 0;
    std::shared_ptr<CDebugLog> log_;
    std::unique_ptr<std::ostringstream> stream_;
};

// The commands of a code: those followed by the separator, which are repeated and waited after, and the piece after
// the last separator.
struct COMMANDS {
    std::vector<std::string_view> repeated;
    std::string_view last;
};

COMMANDS SplitCommands(std::string_view code, std::string_view separator)
{
    COMMANDS commands;
    while (!code.empty()) {
        const auto found = FindBytes(Bytes(code), code.size(), Bytes(separator), separator.size());
        if (!found) {
            commands.last = code;
            break;
        }
        commands.repeated.push_back(code.substr(0, *found));
        code.remove_prefix(*found + separator.size());
    }
    return commands;
}

void WriteRepeated(CommandWriter& writer, std::string_view command, int32_t repeat, int32_t delay)
{
    int32_t left = repeat;
    do {
        writer.Write(command);
        --left;
        if (delay > 0) {
            if (left < 0)
                break;
            // Nothing more goes out after a failed write: there is nothing to wait for.
            if (!writer.PortFailed())
                GetClock().Sleep(std::chrono::milliseconds(delay));
        }
    } while (left > 0);
}

} // namespace

std::optional<size_t> FindBytes(const uint8_t* buffer, size_t length, const uint8_t* pattern, size_t patternLength)
{
    if (patternLength == 0 || patternLength > length)
        return std::nullopt;
    const uint8_t* const end = buffer + length;
    const uint8_t* const found = std::search(buffer, end, pattern, pattern + patternLength);
    if (found == end)
        return std::nullopt;
    return static_cast<size_t>(found - buffer);
}

std::string SendCommandBytes(CCommBase& port, std::string_view code, std::string_view separator, bool release,
                             int32_t repeat, int32_t delay)
{
    if (code.empty())
        return {};
    const COMMANDS commands = SplitCommands(code, separator);
    CommandWriter writer(port, release);
    for (const std::string_view command : commands.repeated)
        WriteRepeated(writer, command, repeat, delay);
    if (!commands.last.empty())
        writer.Write(commands.last);
    return writer.Failure();
}

std::string RunWaitsPastBound(std::string_view code, std::string_view separator, int32_t repeat, int32_t delay)
{
    // The caller's thread waits them all: past the bound, none of the switch goes rather than a part of it.
    const int64_t waitMs = repeat > 0 && delay > 0 ? int64_t{repeat} * delay : 0;
    if (waitMs == 0)
        return {};
    const size_t commands = SplitCommands(code, separator).repeated.size();
    if (commands <= static_cast<uint64_t>(CMatrixScriptLimits::kMaxRunWaitsMs / waitMs))
        return {};
    return CMatrixScriptLimits::DescribeRunWaits(waitMs, commands);
}
