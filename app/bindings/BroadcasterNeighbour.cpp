#include "app/bindings/BroadcasterNeighbour.h"

#include "core/ZOLTMsgBroadcaster.h"

void CBroadcasterNeighbour::PostMessages(VMSG_LIST& messages)
{
    CZOLTMsgBroadcaster::GetInstance().PostMessages(messages);
}
