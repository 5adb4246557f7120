/*
 * Encodes and decodes the bodies of the worker messages. BodyWriter appends a kind byte and then
 * numbers, flags, doubles and length-prefixed texts. BodyReader checks the kind byte and reads the
 * same fields back, turning any short or malformed field into a failure that lasts for the rest of
 * the reader. Each Encode function writes its message's fields in a fixed order, and the matching
 * Decode reads them in that same order. A decode is accepted only when every read succeeded and no
 * byte is left over, and texts are read against a byte cap.
 */
#include "devices/scripts/MatrixWorkerProtocol.h"

#include "devices/scripts/MatrixWorkerFrames.h"

#include <bit>

namespace {

class BodyWriter {
public:
    // The kind is always the body's first byte; BodyReader's constructor checks it before any
    // field is read.
    explicit BodyWriter(MATRIX_MESSAGE kind) { body_ += static_cast<char>(kind); }

    BodyWriter& Number(uint32_t value)
    {
        AppendChannelNumber(body_, value);
        return *this;
    }
    // Its 64 bits, low half first.
    BodyWriter& Real(double value)
    {
        const auto bits = std::bit_cast<uint64_t>(value);
        // The double goes out as its raw IEEE bits, low word first. For example, 1.0 has bits
        // 0x3FF0000000000000, so it is sent as the number 0 followed by 0x3FF00000.
        return Number(static_cast<uint32_t>(bits)).Number(static_cast<uint32_t>(bits >> 32));
    }
    BodyWriter& Flag(bool value)
    {
        body_ += static_cast<char>(value ? 1 : 0);
        return *this;
    }
    BodyWriter& Text(std::string_view text)
    {
        // The length goes first as a channel number, so an empty text takes exactly the four bytes
        // of a 0.
        Number(static_cast<uint32_t>(text.size()));
        body_ += text;
        return *this;
    }
    std::string Take() { return std::move(body_); }

private:
    std::string body_;
};

// Reads a body front to back; once a read fails, every later one fails too.
class BodyReader {
public:
    BodyReader(std::string_view body, MATRIX_MESSAGE kind) : rest_(body)
    {
        // A body that is empty or starts with another kind fails at once; every read after that
        // returns 0, false or an empty text.
        ok_ = !rest_.empty() && static_cast<MATRIX_MESSAGE>(rest_.front()) == kind;
        if (ok_)
            rest_.remove_prefix(1);
    }

    uint32_t Number()
    {
        if (!ok_ || rest_.size() < 4)
            return Fail();
        const uint32_t value = ReadChannelNumber(rest_);
        rest_.remove_prefix(4);
        return value;
    }
    double Real()
    {
        // Both halves are read even after a failure, in which case they are 0; the failure still
        // shows in Whole.
        const uint64_t low = Number();
        const uint64_t high = Number();
        return std::bit_cast<double>(high << 32 | low);
    }
    bool Flag()
    {
        // Only the bytes 0 and 1 are flags; any other byte fails the read rather than being taken
        // as true.
        if (!ok_ || rest_.empty() || static_cast<unsigned char>(rest_.front()) > 1)
            return Fail();
        const bool value = rest_.front() == 1;
        rest_.remove_prefix(1);
        return value;
    }
    std::string Text(size_t maxBytes)
    {
        const uint32_t length = Number();
        // When Number fails, ok_ is already false and the length is 0. Otherwise the length is
        // checked against both the caller's cap and the bytes left, so a claimed length past the
        // end fails instead of reading beyond the body.
        if (!ok_ || length > maxBytes || length > rest_.size()) {
            Fail();
            return {};
        }
        std::string text(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return text;
    }
    bool Ok() const { return ok_; }
    // Whether every read succeeded and nothing is left.
    bool Whole() const { return ok_ && rest_.empty(); }

private:
    // Returns 0 so that Number can return Fail() directly; Flag turns that 0 into false.
    uint32_t Fail()
    {
        ok_ = false;
        return 0;
    }

    std::string_view rest_;
    bool ok_ = false;
};

// The message read, when the body held it whole.
template <class MESSAGE>
std::optional<MESSAGE> IfWhole(const BodyReader& reader, MESSAGE message)
{
    // A body with bytes left over is refused just like one cut short.
    if (!reader.Whole())
        return std::nullopt;
    return message;
}

std::string_view CutLines(const std::string& lines)
{
    return std::string_view(lines).substr(0, kMaxReplyLineBytes);
}

} // namespace

std::string EncodeReady()
{
    return BodyWriter(MATRIX_MESSAGE::Ready).Number(kMatrixWorkerVersion).Take();
}

std::string EncodeCompileRequest(uint32_t number, std::string_view script)
{
    return BodyWriter(MATRIX_MESSAGE::Compile).Number(number).Text(script).Take();
}

std::string EncodeRunRequest(uint32_t number, const SWITCH_PLAN& plan)
{
    BodyWriter writer(MATRIX_MESSAGE::Run);
    // The plan goes as the request number and the input count, then for each input its number, its
    // output count and its outputs in order.
    writer.Number(number).Number(static_cast<uint32_t>(plan.size()));
    for (const auto& [input, outputs] : plan) {
        writer.Number(input).Number(static_cast<uint32_t>(outputs.size()));
        for (const uint32_t output : outputs)
            writer.Number(output);
    }
    return writer.Take();
}

std::string EncodeCompileReply(const MATRIX_COMPILE_REPLY& reply)
{
    return BodyWriter(MATRIX_MESSAGE::Compiled)
        .Number(reply.request)
        .Flag(reply.compiled)
        .Text(CutLines(reply.lines))
        .Text(reply.sp)
        .Real(reply.nCmdDelay)
        .Real(reply.nSwitchDelay)
        .Real(reply.nRepeat)
        .Take();
}

std::string EncodeRunReply(const MATRIX_RUN_REPLY& reply)
{
    return BodyWriter(MATRIX_MESSAGE::Ran)
        .Number(reply.request)
        .Flag(reply.finished)
        .Text(CutLines(reply.lines))
        .Text(reply.code)
        .Take();
}

std::string EncodeNextStage(uint32_t request)
{
    return BodyWriter(MATRIX_MESSAGE::NextStage).Number(request).Take();
}

bool DecodeReady(std::string_view body)
{
    BodyReader reader(body, MATRIX_MESSAGE::Ready);
    // The version must match exactly, and nothing may follow it; a worker of any other version
    // counts as not ready.
    return reader.Number() == kMatrixWorkerVersion && reader.Whole();
}

std::optional<MATRIX_REQUEST> DecodeRequest(std::string_view body)
{
    MATRIX_REQUEST request;
    // An empty body keeps the default kind Compile. The reader then fails on the empty body, so
    // the result is none.
    if (!body.empty())
        request.kind = static_cast<MATRIX_MESSAGE>(body.front());
    BodyReader reader(body, request.kind);
    request.number = reader.Number();
    if (request.kind == MATRIX_MESSAGE::Compile) {
        request.script = reader.Text(kMaxRequestBytes);
    } else if (request.kind == MATRIX_MESSAGE::Run) {
        // Ok is tested in the loop condition, so a huge claimed count stops after the first failed
        // read instead of running through billions of iterations.
        for (uint32_t inputs = reader.Number(); inputs > 0 && reader.Ok(); --inputs) {
            const uint32_t input = reader.Number();
            std::vector<uint32_t>& outputs = request.plan[input];
            // A count past the body's bytes ends at the first read that fails.
            for (uint32_t count = reader.Number(); count > 0 && reader.Ok(); --count)
                outputs.push_back(reader.Number());
        }
    } else {
        // Every other kind, Ready and the replies included, is not a request and is refused.
        return std::nullopt;
    }
    return IfWhole(reader, std::move(request));
}

std::optional<MATRIX_COMPILE_REPLY> DecodeCompileReply(std::string_view body)
{
    BodyReader reader(body, MATRIX_MESSAGE::Compiled);
    MATRIX_COMPILE_REPLY reply;
    reply.request = reader.Number();
    reply.compiled = reader.Flag();
    reply.lines = reader.Text(kMaxReplyLineBytes);
    // The sp text may run to the command text limit, while the lines stay capped at
    // kMaxReplyLineBytes.
    reply.sp = reader.Text(CMatrixScriptLimits::kMaxTextBytes);
    reply.nCmdDelay = reader.Real();
    reply.nSwitchDelay = reader.Real();
    reply.nRepeat = reader.Real();
    return IfWhole(reader, std::move(reply));
}

std::optional<MATRIX_RUN_REPLY> DecodeRunReply(std::string_view body)
{
    BodyReader reader(body, MATRIX_MESSAGE::Ran);
    MATRIX_RUN_REPLY reply;
    reply.request = reader.Number();
    reply.finished = reader.Flag();
    reply.lines = reader.Text(kMaxReplyLineBytes);
    reply.code = reader.Text(CMatrixScriptLimits::kMaxTextBytes);
    return IfWhole(reader, std::move(reply));
}

std::optional<uint32_t> DecodeNextStage(std::string_view body)
{
    BodyReader reader(body, MATRIX_MESSAGE::NextStage);
    // Both arguments are evaluated before IfWhole's body runs, so Whole sees the reader after the
    // number has been read.
    return IfWhole(reader, reader.Number());
}
