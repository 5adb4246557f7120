/*
 * Carries the walls' switch and release requests to the device-controller manager. The finder's
 * map of each output to its inputs is turned into per-device plans keyed by input, and the window
 * id is narrowed to uint32_t.
 */
#include "app/bindings/ControllerNeighbour.h"

#include "devices/controllers/DeviceControllerMgr.h"

#include <cstdint>

RESULT_STATUS CControllerNeighbour::Release(const SPATH_SWITCH_MAP& releases, const INNER_ZOLT_WINDOW& window,
                                           DEVICE_FAILURES& failures)
{
    return CDeviceControllerMgr::GetInstance().Release(ToSwitchPlans(releases), static_cast<uint32_t>(window.id),
                                                       &failures);
}

RESULT_STATUS CControllerNeighbour::Switch(const SPATH_SWITCH_MAP& switches, const INNER_ZOLT_WINDOW& window,
                                          int32_t& delay, DEVICE_FAILURES& failures)
{
    // Starts at 0, so a manager that never writes the delay leaves the caller with 0.
    delay = 0;
    return CDeviceControllerMgr::GetInstance().Switch(ToSwitchPlans(switches), static_cast<uint32_t>(window.id),
                                                      &delay, &failures);
}

DEVICE_SWITCH_PLANS ToSwitchPlans(const SPATH_SWITCH_MAP& map)
{
    DEVICE_SWITCH_PLANS plans;
    for (const auto& [device, outputs] : map) {
        SWITCH_PLAN& plan = plans[device];
        for (const auto& [output, inputs] : outputs) {
            // Example: on device D, output 3 fed by inputs {1,2} gives plan[1]={3} and
            // plan[2]={3}. If output 5 also takes input 1, plan[1] becomes {3,5}.
            for (int input : inputs)
                plan[static_cast<uint32_t>(input)].push_back(static_cast<uint32_t>(output));
        }
    }
    return plans;
}
