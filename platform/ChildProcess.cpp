#include "platform/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
// The C library's header of this version leaves out the C linkage.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Gives the child its end of the channel as kChildFd and closes every other descriptor above the standard ones.
class SpawnActions {
public:
    explicit SpawnActions(int childEnd)
    {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_adddup2(&actions_, childEnd, CProcessChannel::kChildFd);
        posix_spawn_file_actions_addclosefrom_np(&actions_, CProcessChannel::kChildFd + 1);
    }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;

    const posix_spawn_file_actions_t* Get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

// The child starts with no signal blocked and every signal at its default action, whatever the starting thread
// had.
class SpawnAttributes {
public:
    SpawnAttributes()
    {
        posix_spawnattr_init(&attributes_);
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    const posix_spawnattr_t* Get() const { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

// A descriptor above the child's channel number, so that the duplication onto it always makes a new one that
// stays open across exec.
int AboveChildFd(int fd)
{
    if (fd > CProcessChannel::kChildFd)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, CProcessChannel::kChildFd + 1);
    close(fd);
    return moved;
}

} // namespace

std::string CHILD_END::Describe() const
{
    if (!signalled)
        return "exit status " + std::to_string(value);
    const char* name = sigabbrev_np(value);
    return "signal " + std::to_string(value) + (name ? std::string(" (SIG") + name + ")" : std::string());
}

CChildProcess::CChildProcess(int pid, int pidFd, CProcessChannel channel)
    : pid_(pid), pidFd_(pidFd), channel_(std::move(channel))
{
}

CChildProcess::~CChildProcess()
{
    Kill();
    close(pidFd_);
}

std::unique_ptr<CChildProcess> CChildProcess::Start(const std::string& path, const std::vector<std::string>& args,
                                                    std::string& error)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    CProcessChannel ours(ends[0]);
    const int childEnd = AboveChildFd(ends[1]);
    if (childEnd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), SpawnActions(childEnd).Get(), SpawnAttributes().Get(),
                                    argv.data(), environ);
    close(childEnd);
    if (spawned != 0) {
        error = std::strerror(spawned);
        return nullptr;
    }
    const int pidFd = pidfd_open(pid, 0);
    if (pidFd < 0) {
        error = std::strerror(errno);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return nullptr;
    }
    return std::unique_ptr<CChildProcess>(new CChildProcess(pid, pidFd, std::move(ours)));
}

CHILD_END CChildProcess::Kill()
{
    channel_.Close();
    if (reaped_)
        return end_;
    // A child that has ended already keeps its own end; the signal then changes nothing.
    pidfd_send_signal(pidFd_, SIGKILL, nullptr, 0);
    return Reap();
}

CHILD_END CChildProcess::AwaitEnd(std::chrono::milliseconds bound)
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // The descriptor reads as ready once the program has ended.
    pollfd ended{pidFd_, POLLIN, 0};
    while (!reaped_) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&ended, 1, static_cast<int>(left.count())) >= 0 || errno != EINTR)
            break;
    }
    return Kill();
}

CHILD_END CChildProcess::Reap()
{
    int status = 0;
    rusage usage{};
    while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    end_.signalled = WIFSIGNALED(status);
    end_.value = end_.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    end_.peakResidentBytes = static_cast<size_t>(usage.ru_maxrss) * 1024;
    return end_;
}
