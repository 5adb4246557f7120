#pragma once

#include "wall/walls/WallNeighbours.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Takes over posted messages, as the broadcaster's queue does, leaving the list's entries empty; while it does not
// run, the caller's list keeps them. Walls post from several threads, so a post is taken under a lock.
class CCapturingBroadcaster : public IWallBroadcaster {
public:
    void PostMessages(VMSG_LIST& messages) override;

    bool running = true;
    // Runs at every post, before the messages are taken.
    std::function<void()> onPost;
    size_t postCalls = 0;
    // In the order posted.
    VMSG_LIST posted;

private:
    std::mutex lock_;
};

// The posted window messages as "open <id> '<wall key>'" and "close <id> '<wall key>'", in order.
std::vector<std::string> WindowMessageLines(const CCapturingBroadcaster& broadcaster);
