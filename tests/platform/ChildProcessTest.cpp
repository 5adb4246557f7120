#include "platform/ChildProcess.h"

#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

std::unique_ptr<CChildProcess> Shell(const std::string& command)
{
    std::string error;
    std::unique_ptr<CChildProcess> child = CChildProcess::Start("/bin/sh", {"-c", command}, error);
    EXPECT_TRUE(child) << error;
    return child;
}

std::chrono::steady_clock::time_point Soon()
{
    // A bound for what a child surely does; a loaded machine may take seconds to run even a shell.
    return std::chrono::steady_clock::now() + 30s;
}

// What the child sent, to the channel's end.
std::string ReceiveAll(CProcessChannel& channel)
{
    std::string text;
    char byte = 0;
    while (channel.Receive(&byte, 1, Soon()) == CProcessChannel::IO::Done)
        text += byte;
    return text;
}

TEST(ChildProcess, TheChildTalksOverItsChannelAndHasNoOtherDescriptorOfThisProcess)
{
    // Left open across exec, as a careless part of the program might.
    const int inherited = open("/dev/null", O_RDONLY);
    ASSERT_GE(inherited, 0);
    const std::unique_ptr<CChildProcess> child
        = Shell("read line <&3; echo \"got $line\" >&3; ls /proc/$$/fd | sort -n | tr '\\n' ' ' >&3");
    close(inherited);
    ASSERT_TRUE(child);
    ASSERT_EQ(child->Channel().Send("hello\n", Soon()), CProcessChannel::IO::Done);
    EXPECT_EQ(ReceiveAll(child->Channel()), "got hello\n0 1 2 3 ");
    EXPECT_TRUE(child->Channel().PeerGone());
    const CHILD_END end = child->Kill();
    EXPECT_EQ(end.Describe(), "exit status 0");
}

TEST(ChildProcess, HowAChildEndedIsNamed)
{
    const std::unique_ptr<CChildProcess> exiting = Shell("exit 3");
    ASSERT_TRUE(exiting);
    char byte = 0;
    EXPECT_EQ(exiting->Channel().Receive(&byte, 1, Soon()), CProcessChannel::IO::Closed);
    EXPECT_EQ(exiting->Kill().Describe(), "exit status 3");

    const std::unique_ptr<CChildProcess> waiting = Shell("read line <&3");
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting->Channel().PeerGone());
    const CHILD_END killed = waiting->Kill();
    EXPECT_EQ(killed.Describe(), "signal 9 (SIGKILL)");
    EXPECT_GT(killed.peakResidentBytes, 0u);
    // Once reaped, the end stays.
    EXPECT_EQ(waiting->Kill().Describe(), "signal 9 (SIGKILL)");
}

// A child that closed its channel is on its way out: waited for, it is told by its own end, however it is slowed on
// the way (a worker's exit handlers, a sanitiser's leak check); one that stays past the bound is killed.
TEST(ChildProcess, AChildThatClosedItsChannelIsToldByItsOwnEndWithinTheBound)
{
    const struct {
        const char* command;
        std::chrono::milliseconds bound;
        const char* end;
    } cases[] = {
        {"exec 3>&-; sleep 0.2; exit 7", 5s, "exit status 7"},
        {"exec 3>&-; exec sleep 30", 100ms, "signal 9 (SIGKILL)"},
    };
    for (const auto& leaving : cases) {
        SCOPED_TRACE(leaving.command);
        const std::unique_ptr<CChildProcess> child = Shell(leaving.command);
        ASSERT_TRUE(child);
        char byte = 0;
        ASSERT_EQ(child->Channel().Receive(&byte, 1, Soon()), CProcessChannel::IO::Closed);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(child->AwaitEnd(leaving.bound).Describe(), leaving.end);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
}

// A program started from a thread that blocks or ignores a signal still ends by it.
TEST(ChildProcess, TheChildTakesNoBlockedOrIgnoredSignalFromThisProcess)
{
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigset_t before;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &term, &before), 0);
    const auto previous = signal(SIGTERM, SIG_IGN);
    const std::unique_ptr<CChildProcess> child = Shell("kill -TERM $$; read line <&3");
    signal(SIGTERM, previous);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ASSERT_TRUE(child);
    char byte = 0;
    EXPECT_EQ(child->Channel().Receive(&byte, 1, Soon()), CProcessChannel::IO::Closed);
    EXPECT_EQ(child->Kill().Describe(), "signal 15 (SIGTERM)");
}

TEST(ChildProcess, AReceiveEndsAtItsDeadlineAndASendToAChildThatIsGoneFails)
{
    const std::unique_ptr<CChildProcess> silent = Shell("read line <&3");
    ASSERT_TRUE(silent);
    char byte = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(silent->Channel().Receive(&byte, 1, start + 50ms), CProcessChannel::IO::TimedOut);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);

    const std::unique_ptr<CChildProcess> gone = Shell("exit 0");
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->Channel().Receive(&byte, 1, Soon()), CProcessChannel::IO::Closed);
    // Raises no SIGPIPE, or the test would end here.
    EXPECT_EQ(gone->Channel().Send(std::string(1 << 20, 'x'), Soon()), CProcessChannel::IO::Closed);
}

TEST(ChildProcess, AProgramThatCannotRunIsNotStartedAndTheReasonIsGiven)
{
    TempDir folder;
    WriteFileBytes(folder.File("plain"), "#!/bin/sh\n");
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{folder.File("missing"), "No such file or directory"}, {folder.File("plain"), "Permission denied"}};
    for (const auto& program : cases) {
        std::string error;
        EXPECT_FALSE(CChildProcess::Start(program.path, {}, error)) << program.path;
        EXPECT_EQ(error, program.reason);
    }
}

} // namespace
