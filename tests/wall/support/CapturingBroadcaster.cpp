#include "wall/support/CapturingBroadcaster.h"

void CCapturingBroadcaster::PostMessages(VMSG_LIST& messages)
{
    ++postCalls;
    if (!running)
        return;
    for (VMSG_PTR& message : messages)
        posted.push_back(std::move(message));
}
