#pragma once

#include "wall/WallNeighbours.h"

// The walls' neighbour over the processor driver manager: its event rows, and its drivers unloaded at the end.
class CProcessorMgrNeighbour : public IWallProcessorMgr {
public:
    void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers) override;
    void UnloadProcessorDrivers() override;
};
