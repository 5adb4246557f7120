#pragma once

#include "wall/walls/WallNeighbours.h"

// The walls' messages go to the process's message broadcaster.
class CBroadcasterNeighbour : public IWallBroadcaster {
public:
    void PostMessages(VMSG_LIST& messages) override;
};
