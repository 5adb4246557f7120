#pragma once

#include "gui/ServerComponents.h"

#include <functional>

// The server as the program's init chain starts it, shut down again when this goes, also when a failed assertion
// ends the test early: a server left running would be torn down by the process exit instead.
class StartedServer {
public:
    StartedServer();
    ~StartedServer();
    StartedServer(const StartedServer&) = delete;
    StartedServer& operator=(const StartedServer&) = delete;

private:
    SERVER_CHAIN chain_ = BuildServerChain();
};

// The program starts its server once per process and exits after the stop; so does a test that starts it: the
// body runs in a process of its own, started afresh ("threadsafe"), not forked, since a fork would inherit a server
// that another test here started and stopped. The test fails unless the body passes; the body's failures show on
// the child's error output.
void ExpectPassesInAProcessOfItsOwn(const std::function<void()>& body);
