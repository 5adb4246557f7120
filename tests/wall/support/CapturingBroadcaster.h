#pragma once

#include "wall/WallNeighbours.h"

#include <cstddef>
#include <functional>

// Takes over posted messages, as the broadcaster's queue does, leaving the list's entries empty; while it does not
// run, the caller's list keeps them.
class CCapturingBroadcaster : public IWallBroadcaster {
public:
    void PostMessages(VMSG_LIST& messages) override;

    bool running = true;
    // Runs at every post, before the messages are taken.
    std::function<void()> onPost;
    size_t postCalls = 0;
    // In the order posted.
    VMSG_LIST posted;
};
