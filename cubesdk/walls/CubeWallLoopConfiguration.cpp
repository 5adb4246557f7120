/*
 * Sends a loop configuration to each listed position, with one checked exchange per QYR LCD cube,
 * and counts every outcome. A position with no linked driver records CUBESDK_NO_SUCH_CUBE under
 * the matching cube record's id, or an empty name if there is no record. The summary of all
 * counted outcomes is returned.
 */
#include "cubesdk/tables/CubeSdkStatus.h"
#include "cubesdk/walls/CubeResults.h"
#include "cubesdk/walls/CubeWall.h"
#include "cubesdk/walls/WallCubeFamily.h"

#include <algorithm>

namespace {

constexpr std::string_view kSetQYRLoopConfiguration = "SetQYRLoopConfiguration";

} // namespace

RESULT_STATUS CCubeWall::SetQYRLoopConfiguration(
    const CUBE_LOOP_CONFIGURATION& configuration, DEVICE_CMD_RESULT_LIST& results)
{
    std::lock_guard lock(operationLock_);
    CCubeOutcomeCount outcomes;
    for (const auto& [position, setting] : configuration) {
        const CUBE_WALL_DRIVER* entry = DriverAt(position);
        if (!entry || !entry->link) {
            // A cube record without a driver still names the place.
            const auto record = std::ranges::find_if(cubes_, [&](const CUBE_UNIT_PARAM& cube) {
                return cube.row == position.row && cube.column == position.column;
            });
            const RESULT_STATUS missing(MODULE_CUBESDK, CUBESDK_NO_SUCH_CUBE);
            results.push_back(
                MakeCubeResult(kSetQYRLoopConfiguration, record == cubes_.end() ? "" : record->cubeId, missing));
            outcomes.Count(missing);
            continue;
        }
        CProjector& cube = *entry->driver;
        // Only the QYR LCD panels take a loop configuration; the others need none.
        if (!IsQYRLCDCube(cube)) {
            // This counts as success but adds nothing to results, so results can hold fewer
            // entries than there are positions.
            outcomes.Count(RESULT_STATUS(MODULE_CUBESDK, 0));
            continue;
        }
        CubeBytes frame;
        cube.BuildLoopConfiguration(setting, frame);
        CubeBytes reply;
        const RESULT_STATUS status = ExchangeChecked(*entry, frame, reply);
        results.push_back(MakeCubeResult(kSetQYRLoopConfiguration, cube.name, status));
        outcomes.Count(status);
    }
    return outcomes.Summary();
}
