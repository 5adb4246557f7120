#include "wall/support/CapturingBroadcaster.h"

void CCapturingBroadcaster::PostMessages(VMSG_LIST& messages)
{
    ++postCalls;
    if (onPost)
        onPost();
    if (!running)
        return;
    for (VMSG_PTR& message : messages)
        posted.push_back(std::move(message));
}
