/*
 * Starts Xvfb with -displayfd on a pipe, reads the display number it writes, and ends it with
 * SIGTERM and a wait when the object goes. RunOnOwnXServer starts such a server only outside the
 * own work folder; there it runs the scenario in a copy whose environment points Qt's xcb platform
 * at the server and adds a leak suppression file.
 */
#include "XServer.h"

#include "OwnWorkFolder.h"

#include "support/FixtureFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

// Passed to posix_spawnp so that Xvfb inherits the test's environment.
extern char** environ;

namespace {

// Xvfb writes its display number to this descriptor once it takes connections.
constexpr int kDisplayDescriptor = 3;
constexpr std::chrono::milliseconds kStartBound{15000};

// The line that the descriptor receives within the bound; empty when it ends or the bound passes first.
std::string ReadLine(int descriptor)
{
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    // Reads byte by byte until a newline; each poll waits only for the time left, e.g. 11000 ms
    // once 4000 of the 15000 are used.
    while (line.empty() || line.back() != '\n') {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{descriptor, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return {};
        char byte = 0;
        if (read(descriptor, &byte, 1) != 1)
            return {};
        line += byte;
    }
    // The newline is dropped: "1\n" gives "1", so the display becomes ":1".
    line.pop_back();
    return line;
}

} // namespace

CXServer::CXServer()
{
    int pipe[2];
    // O_CLOEXEC keeps both ends out of the child; the dup2 to descriptor 3 makes a copy without
    // that flag, so Xvfb gets only that one.
    if (pipe2(pipe, O_CLOEXEC) != 0) {
        failure_ = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], kDisplayDescriptor);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string descriptor = std::to_string(kDisplayDescriptor);
    const char* arguments[] = {"Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "1600x900x24", "-nolisten",
        "tcp", nullptr};
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end, so if Xvfb exits without writing, read sees end of file and
    // ReadLine answers empty.
    close(pipe[1]);
    if (spawned != 0) {
        // Resetting pid_ keeps the destructor from signalling a process that never ran.
        pid_ = -1;
        failure_ = std::string("Xvfb could not be run: ") + std::strerror(spawned);
    } else if (const std::string number = ReadLine(pipe[0]); !number.empty()) {
        display_ = ":" + number;
    } else {
        failure_ = "Xvfb named no display within " + std::to_string(kStartBound.count()) + " ms";
    }
    close(pipe[0]);
}

CXServer::~CXServer()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Waiting reaps the child, so no zombie stays behind after the test.
    waitpid(pid_, &status, 0);
}

void RunOnOwnXServer(const std::function<void()>& scenario)
{
    // Inside the own work folder the environment is already set, so the scenario runs directly.
    if (InOwnWorkFolder()) {
        scenario();
        return;
    }
    const CXServer server;
    if (server.Display().empty())
        GTEST_SKIP() << "No X server could be started for the gestures (" << server.Failure() << ")";
    // Any given options are kept and the suppressions are appended after a colon, e.g. "a=1"
    // becomes "a=1:suppressions=<path>".
    const char* given = std::getenv("LSAN_OPTIONS");
    const QString leakOptions = QString(given && *given ? QString(given) + ":" : QString()) + "suppressions=" +
                                QString::fromStdString(FixturePath("x-platform.supp"));
    RunInOwnWorkFolder(scenario, {{"DISPLAY", QString::fromStdString(server.Display())}, {"QT_QPA_PLATFORM", "xcb"},
                                     {"LSAN_OPTIONS", leakOptions}});
}
