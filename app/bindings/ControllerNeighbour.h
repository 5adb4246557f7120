#pragma once

#include "devices/scripts/MatrixSwitchPlan.h"
#include "wall/walls/WallNeighbours.h"

// The walls' matrix controllers are the program's device-controller manager.
class CControllerNeighbour : public IWallControllers {
public:
    RESULT_STATUS Release(const SPATH_SWITCH_MAP& releases, const INNER_ZOLT_WINDOW& window,
                          DEVICE_FAILURES& failures) override;
    RESULT_STATUS Switch(const SPATH_SWITCH_MAP& switches, const INNER_ZOLT_WINDOW& window, int32_t& delay,
                         DEVICE_FAILURES& failures) override;
};

// The finder notes each output with the inputs switched to it; a controller takes each input with its outputs.
DEVICE_SWITCH_PLANS ToSwitchPlans(const SPATH_SWITCH_MAP& map);
