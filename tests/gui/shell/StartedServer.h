#pragma once

#include "gui/ServerComponents.h"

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
