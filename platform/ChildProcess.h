#pragma once

#include "platform/ProcessChannel.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// How a child program ended.
struct CHILD_END {
    bool signalled = false; // by a signal, else it exited
    int value = 0;          // the exit status or the signal's number
    size_t peakResidentBytes = 0;

    // "exit status 3" or "signal 9 (SIGKILL)".
    std::string Describe() const;
};

// A program run as a child of this process, with a private channel to it: the program finds its end as descriptor
// CProcessChannel::kChildFd and inherits no other descriptor of this process but the standard three. The child is
// always ended and reaped: by Kill, or at the latest when this object goes.
class CChildProcess {
public:
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // Starts the program with the arguments; null when it cannot be started, with the reason in error.
    static std::unique_ptr<CChildProcess> Start(const std::string& path, const std::vector<std::string>& args,
                                                std::string& error);

    CProcessChannel& Channel() { return channel_; }

    // Kills the program unless it has ended already; how it ended.
    CHILD_END Kill();
    // For a program that is leaving (it closed its channel): waits at most the bound for it to end by itself, so
    // that its own end is told, and only then kills it.
    CHILD_END AwaitEnd(std::chrono::milliseconds bound);

private:
    CChildProcess(int pid, int pidFd, CProcessChannel channel);
    CHILD_END Reap();

    int pid_;
    int pidFd_;
    CProcessChannel channel_;
    bool reaped_ = false;
    CHILD_END end_;
};
