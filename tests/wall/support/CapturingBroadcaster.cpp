/*
 * Captures what walls post and turns the window messages among them into readable lines, in post
 * order, for tests to compare.
 */
#include "wall/support/CapturingBroadcaster.h"

#include "wall/windows/WindowMessages.h"

// Every call is counted and onPost runs even while running is false; in that case the caller's
// list keeps its messages.
void CCapturingBroadcaster::PostMessages(VMSG_LIST& messages)
{
    std::lock_guard guard(lock_);
    ++postCalls;
    if (onPost)
        onPost();
    if (!running)
        return;
    for (VMSG_PTR& message : messages)
        posted.push_back(std::move(message));
}

std::vector<std::string> WindowMessageLines(const CCapturingBroadcaster& broadcaster)
{
    std::vector<std::string> lines;
    for (const VMSG_PTR& message : broadcaster.posted) {
        if (const auto* open = dynamic_cast<const MSG_OPEN_WND*>(message.get()))
            lines.push_back("open " + std::to_string(open->window->id) + " '" + open->wallid + "'");
        else if (const auto* close = dynamic_cast<const MSG_CLOSE_WND*>(message.get()))
            lines.push_back("close " + std::to_string(close->wndid) + " '" + close->wallid + "'");
    }
    return lines;
}
