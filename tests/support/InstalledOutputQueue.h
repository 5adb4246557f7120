#pragma once

#include "platform/SerialOutput.h"

// The output queue that the drains look at while it lives, in place of the terminal's, which on a pseudo-terminal
// always looks empty.
class InstalledOutputQueue {
public:
    explicit InstalledOutputQueue(SerialOutputQueue queue) : previous_(SetSerialOutputQueue(queue)) {}
    ~InstalledOutputQueue() { SetSerialOutputQueue(previous_); }
    InstalledOutputQueue(const InstalledOutputQueue&) = delete;
    InstalledOutputQueue& operator=(const InstalledOutputQueue&) = delete;

private:
    SerialOutputQueue previous_;
};
