#pragma once

#include "wall/WallNeighbours.h"

// The walls' neighbour over the processor driver manager: its event rows, channel switches, and its drivers
// unloaded at the end.
class CProcessorMgrNeighbour : public IWallProcessorMgr {
public:
    void FillProcessorEventHandlers(PROCESSOR_EVENT_MAP& handlers) override;
    void UnloadProcessorDrivers() override;
    RESULT_STATUS SwitchChannel(const std::string& processor, int channel, const std::set<int>& outputs,
                                DEVICE_CMD_RESULT& result) override;
    RESULT_STATUS ReleaseChannel(const std::string& processor, int channel, const std::set<int>& values,
                                 DEVICE_CMD_RESULT& result) override;
};
