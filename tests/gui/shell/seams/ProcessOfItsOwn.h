#pragma once

#include <functional>

// The program starts its server once per process and exits after the stop; so does a test that starts it: the
// body runs in a process of its own, started afresh ("threadsafe"), not forked, since a fork would inherit a server
// that another test here started and stopped. The test fails unless the body passes; the body's failures show on
// the child's error output.
void ExpectPassesInAProcessOfItsOwn(const std::function<void()>& body);
