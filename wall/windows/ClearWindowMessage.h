#pragma once

#include "core/messages/BroadcastMessage.h"

#include <set>
#include <string>

// Every window of some window types is gone from a wall. A new message has code 0 and empty fields; its builder
// sets the code 0x10207, the wall key and the types.
struct MSG_CLEAR_WND : VMSG {
    MSG_CLEAR_WND() : VMSG(0) {}

    std::string wallid;
    // The cleared window types (WT_* codes).
    std::set<int> types;
};
