#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

// An X server of the test's own: Xvfb on a display it picks itself, with one screen of 1600 x 900 pixels, ended
// with the object.
class CXServer {
public:
    CXServer();
    ~CXServer();
    CXServer(const CXServer&) = delete;
    CXServer& operator=(const CXServer&) = delete;

    // ":<n>" once the server takes connections; empty when it could not be started.
    const std::string& Display() const { return display_; }
    // Why it could not be started.
    const std::string& Failure() const { return failure_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string failure_;
};

// Runs the scenario as RunInOwnWorkFolder does, with the copy on Qt's X platform (xcb) on an X server of this
// test's own, so that the pointer and the keyboard reach the program through the X server. Skips the test, saying
// why, where no X server can be started.
void RunOnOwnXServer(const std::function<void()>& scenario);
