#pragma once

#include "app/composition/ServerComponents.h"

// The server as the program's init chain starts it, shut down again when this goes, also when a failed assertion
// ends a test early: a server left running would be torn down by the process exit instead. A program that
// exports nothing is handed the resource look-up that the program's export of that name answers.
class StartedServer {
public:
    StartedServer();
    ~StartedServer();
    StartedServer(const StartedServer&) = delete;
    StartedServer& operator=(const StartedServer&) = delete;

private:
    SERVER_CHAIN chain_ = BuildServerChain();
};
