#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathVistor.h"
#include "spath/search/Collectors.h"
#include "spath/search/WalkLevel.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsInterfaceHop(const SPATH_ROUTING& hop)
{
    return hop.type == RT_UNITINTERFACE;
}

// A cube window shows the whole picture of an interface input only when every output that input feeds reaches
// the window: each main road through such an interface gets the further roads from the window to its last
// interface's output. Extra road k takes the main road's source and its hops up to k places before that
// interface; they go to the out list ahead of the main roads.
RESULT_STATUS ExtendFanout(CSPathVistor& visitor, const std::shared_ptr<CSPathDevice>& window,
                           const SPATH_ROAD_LIST& main, SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps)
{
    for (const SPATH_ROAD& road : main) {
        const auto first = std::find_if(road.routing.begin(), road.routing.end(), IsInterfaceHop);
        if (first == road.routing.end())
            continue;
        const int fanout = GetCubeInterfaceFanout(visitor, first->oid, first->inport);
        if (fanout == 0)
            return kSPathFound;
        if (fanout < 2)
            continue;
        const auto last = std::find_if(road.routing.rbegin(), road.routing.rend(), IsInterfaceHop).base();
        const SPATH_ROUTING& interface = *std::prev(last);
        SPATH_ROAD_LIST extra;
        const RESULT_STATUS status = visitor.SeekCubeInterfaceRoads(interface.oid, interface.outport, fanout - 1,
                                                                    window, extra, steps, {road.dest.channel});
        if (status.Failed())
            return status;
        auto prefixEnd = last;
        for (SPATH_ROAD& further : extra) {
            further.src = road.src;
            further.routing.insert(further.routing.begin(), road.routing.begin(), prefixEnd);
            if (prefixEnd != road.routing.begin())
                --prefixEnd;
        }
        roads.splice(roads.end(), extra);
    }
    return kSPathFound;
}

} // namespace

RESULT_STATUS CollectCubeRoads(CSPathVistor& visitor, const SPATH_KIND_WALK& walk, const SPATH_DEVICE_HANDLES& cubes,
                               const SPATH_KEY_SET& units, SPATH_ROAD_LIST& roads, SPATH_STEP_LIST& steps,
                               SPATH_DEVICE_SET& avoided, SPATH_PORT_SET& passThrough, SPATH_DEVICE_SET& used)
{
    SPATH_DEVICE_SET seen, reachable;
    for (const std::shared_ptr<CSPathDevice>& cube : cubes)
        cube->CollectReachable(units, seen, reachable);
    SPATH_ROAD_LIST extra;
    return WalkEachCandidate(walk, cubes, reachable, roads, extra, steps, avoided, passThrough, used,
                             [&](const std::shared_ptr<CSPathDevice>& cube, SPATH_ROAD_LIST& main) {
                                 if (cube->type == RT_UNITWND) {
                                     const RESULT_STATUS status = ExtendFanout(visitor, cube, main, roads, steps);
                                     if (status.Failed())
                                         return status;
                                 }
                                 roads.splice(roads.end(), main);
                                 return kSPathFound;
                             });
}

int GetCubeInterfaceFanout(CSPathVistor& visitor, const std::string& name, int input)
{
    const std::shared_ptr<CSPathDevice> device = visitor.FindDevice(name);
    if (!device || device->type != RT_UNITINTERFACE)
        return 1;
    return device->fanout(device->name, input);
}
