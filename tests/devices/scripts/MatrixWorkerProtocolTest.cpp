// The program reads nothing from its worker that does not read whole or is past the limits, however the worker
// behaves.
#include "devices/scripts/MatrixWorkerFrames.h"
#include "devices/scripts/MatrixWorkerProtocol.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

using namespace std::string_literals;

namespace {

TEST(MatrixWorkerProtocol, EachMessageReadsBackAsItWasWritten)
{
    const SWITCH_PLAN plan{{1, {2, 3}}, {7, {}}, {0xFFFFFFFF, {0}}};
    const std::optional<MATRIX_REQUEST> run = DecodeRequest(EncodeRunRequest(7, plan));
    ASSERT_TRUE(run);
    EXPECT_EQ(run->kind, MATRIX_MESSAGE::Run);
    EXPECT_EQ(run->plan, plan);
    EXPECT_EQ(run->number, 7u);

    const std::optional<MATRIX_REQUEST> compile = DecodeRequest(EncodeCompileRequest(0xFFFFFFFF, "code\0\xFF"s));
    ASSERT_TRUE(compile);
    EXPECT_EQ(compile->kind, MATRIX_MESSAGE::Compile);
    EXPECT_EQ(compile->script, "code\0\xFF"s);
    EXPECT_EQ(compile->number, 0xFFFFFFFFu);

    const std::optional<MATRIX_COMPILE_REPLY> compiled
        = DecodeCompileReply(EncodeCompileReply({true, "line\n", "^-^", 4294968296.5, -1, 1e30, 8}));
    ASSERT_TRUE(compiled);
    EXPECT_EQ(std::tie(compiled->compiled, compiled->lines, compiled->sp, compiled->nCmdDelay, compiled->nSwitchDelay,
                  compiled->nRepeat, compiled->request),
        std::make_tuple(true, "line\n"s, "^-^"s, 4294968296.5, -1.0, 1e30, 8u));

    const std::string code(CMatrixScriptLimits::kMaxTextBytes, '\x80');
    const std::optional<MATRIX_RUN_REPLY> ran = DecodeRunReply(EncodeRunReply({true, "", code, 9}));
    ASSERT_TRUE(ran);
    EXPECT_TRUE(ran->finished);
    EXPECT_EQ(ran->code, code);
    EXPECT_EQ(ran->request, 9u);
    EXPECT_TRUE(DecodeReady(EncodeReady()));
    EXPECT_EQ(DecodeNextStage(EncodeNextStage(12)), 12u);
}

TEST(MatrixWorkerProtocol, LongLinesAreCutToTheirShareOfTheReply)
{
    const std::optional<MATRIX_RUN_REPLY> ran
        = DecodeRunReply(EncodeRunReply({false, std::string(3 * kMaxReplyLineBytes, 'x'), ""}));
    ASSERT_TRUE(ran);
    EXPECT_EQ(ran->lines, std::string(kMaxReplyLineBytes, 'x'));
}

// A number as a body holds it.
std::string Number(uint32_t value)
{
    std::string bytes;
    AppendChannelNumber(bytes, value);
    return bytes;
}

// A text as a body holds it: its length, then its bytes.
std::string Text(const std::string& bytes)
{
    return Number(static_cast<uint32_t>(bytes.size())) + bytes;
}

TEST(MatrixWorkerProtocol, BodiesThatDoNotReadWholeAreRefused)
{
    const std::string ran = EncodeRunReply({true, "", "AB", 1});
    const std::string runRequest = EncodeRunRequest(1, {{1, {2}}});
    EXPECT_FALSE(DecodeRunReply(ran.substr(0, ran.size() - 1)));
    EXPECT_FALSE(DecodeRunReply(ran + "x"));
    EXPECT_FALSE(DecodeCompileReply(ran));
    EXPECT_FALSE(DecodeNextStage(ran));
    EXPECT_FALSE(DecodeNextStage(EncodeNextStage(1) + "x"));
    EXPECT_FALSE(DecodeRunReply("\x05" + Number(1) + "\x02" + Text("") + Text("AB")));
    const std::string pastTheLimit(CMatrixScriptLimits::kMaxTextBytes + 1, '^');
    EXPECT_FALSE(DecodeRunReply("\x05" + Number(1) + "\x01" + Text("") + Text(pastTheLimit)));
    EXPECT_FALSE(
        DecodeCompileReply("\x04" + Number(1) + "\x01" + Text("") + Text(pastTheLimit) + std::string(12, '\0')));
    EXPECT_FALSE(DecodeRunReply("\x05" + Number(1) + "\x00" + Text(std::string(kMaxReplyLineBytes + 1, 'x')) + Text("")));
    // One input whose list claims four billion outputs.
    EXPECT_FALSE(DecodeRequest("\x03" + Number(1) + Number(1) + Number(1) + Number(0xFFFFFFFF)));
    EXPECT_FALSE(DecodeRequest(runRequest.substr(0, runRequest.size() - 2)));
    EXPECT_FALSE(DecodeRequest("\x09"s));
    EXPECT_FALSE(DecodeRequest(""));
    // A worker of the protocol before request numbers.
    EXPECT_FALSE(DecodeReady("\x01" + Number(1)));
}

// Frames over a real channel: a frame past the bound is refused before any of its body is read, and a frame cut
// short by the other side's end is no frame.
TEST(MatrixWorkerFrames, AFramePastTheBoundOrCutShortIsRefused)
{
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    CProcessChannel program(ends[0]);
    CProcessChannel worker(ends[1]);
    const auto soon = std::chrono::steady_clock::now() + std::chrono::seconds(5);

    ASSERT_EQ(WriteFrame(worker, std::string(kMaxReplyBytes, 'x'), soon), CProcessChannel::IO::Done);
    std::string body;
    EXPECT_EQ(ReadFrame(program, kMaxReplyBytes, soon, body), FRAME_READ::Done);
    EXPECT_EQ(body.size(), kMaxReplyBytes);

    ASSERT_EQ(worker.Send("\x01\x10\x01\x00"s, soon), CProcessChannel::IO::Done);
    EXPECT_EQ(ReadFrame(program, kMaxReplyBytes, soon, body), FRAME_READ::TooLong);

    ASSERT_EQ(worker.Send("\x03\x00\x00\x00" "ab"s, soon), CProcessChannel::IO::Done);
    worker.Close();
    EXPECT_EQ(ReadFrame(program, kMaxReplyBytes, soon, body), FRAME_READ::Closed);
}

} // namespace
