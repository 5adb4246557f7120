/*
 * Forwards the walls' message list unchanged to the process-wide broadcaster.
 */
#include "app/bindings/BroadcasterNeighbour.h"

#include "core/server/ZOLTMsgBroadcaster.h"

void CBroadcasterNeighbour::PostMessages(VMSG_LIST& messages)
{
    CZOLTMsgBroadcaster::GetInstance().PostMessages(messages);
}
