#include "wall/stages/CubeWindowMove.h"

#include "model/vocabulary/ResourceTypes.h"
#include "wall/walls/DeviceResults.h"
#include "wall/walls/Wall.h"
#include "wall/windows/RoadMatching.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace {

// What the window shows after the move, and the parameters of its cubes' inputs.
struct MOVED_CUBE_INPUTS {
    CUBE_INPUT_LIST inputs;
    int resolutionClass = 0;
    CHANNEL_PARAM_MAP channelParams;
};

bool ShowsCube(const CUBE_INPUT_LIST& inputs, const CUBE_POSITION& cube)
{
    return std::any_of(inputs.begin(), inputs.end(), [&](const CUBE_INPUT& input) { return input.cube == cube; });
}

// A cube interface whose input the move switched feeds a cube the window does not show: that cube's input must
// carry the window's signal onwards. Each interface is asked once.
void SignalPassingCubes(CWall& wall, const std::list<SPATH_ROAD>& toRoads, int deviceHandle,
                        const CUBE_ALLOWED_INPUTS& allowedInputs, const MOVED_CUBE_INPUTS& moved,
                        std::list<DEVICE_CMD_RESULT>& results)
{
    const std::string key = wall.Key();
    std::set<std::string> visited;
    for (const SPATH_ROAD& road : toRoads) {
        for (const SPATH_ROUTING& hop : road.routing) {
            if (hop.type != RT_UNITINTERFACE || !visited.insert(hop.oid).second)
                continue;
            const CUBE_POSITION cube = CubePositionOfInput(static_cast<uint32_t>(hop.inport));
            if (!allowedInputs.count(hop.oid) || ShowsCube(moved.inputs, cube))
                continue;
            const int input = hop.inport & 0xFF;
            wall.Neighbours().cubeSdk->SetSignal(key, cube, static_cast<uint8_t>(input), static_cast<uint8_t>(input),
                                                 false, CubeInputHoldsParams(moved.channelParams, cube, input),
                                                 deviceHandle, AppendDeviceResult(results, "SetSignal", key, RT_UNIT));
        }
    }
}

} // namespace

RESULT_STATUS MoveCubeWindow(CWall& wall, const std::list<SPATH_ROAD>& fromRoads, WND_RECT& rect,
                             const std::list<SPATH_ROAD>& toRoads, int deviceHandle,
                             const CUBE_ALLOWED_INPUTS& allowedInputs, bool forward,
                             std::list<DEVICE_CMD_RESULT>& results)
{
    const std::string key = wall.Key();
    CUBE_POSITION_SET coveredCubes;
    CUBE_POSITION_SET hopCubes;
    CollectRoadCubes(fromRoads, coveredCubes, &hopCubes);

    // Unlike the open, a move looks up no parameter file. Forward, the cubes the window already reaches stay out
    // of the parameter step; a move back restores all of them.
    MOVED_CUBE_INPUTS moved;
    std::map<std::string, int> noLookups;
    std::list<CUBE_POSITION> movedCubes;
    CollectCubeInputs(wall.Owner(), moved.inputs, moved.resolutionClass, toRoads, std::string(), moved.channelParams,
                      noLookups, &allowedInputs, movedCubes, forward ? &hopCubes : nullptr);

    SignalPassingCubes(wall, toRoads, deviceHandle, allowedInputs, moved, results);

    WND_RECT answered = rect;
    const RESULT_STATUS status = wall.Neighbours().cubeSdk->MoveLspWnd(
        key, deviceHandle, answered, std::list<CUBE_POSITION>(coveredCubes.begin(), coveredCubes.end()), moved.inputs,
        moved.resolutionClass, AppendDeviceResult(results, "MoveLspWnd", key, RT_UNIT));
    if (status.Succeeded())
        rect = answered;
    LoadCubeChannelParams(wall.Owner(), key, moved.channelParams, results);
    return status;
}
