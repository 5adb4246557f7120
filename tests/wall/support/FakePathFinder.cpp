#include "wall/support/FakePathFinder.h"

#include "model/ResourceTypes.h"
#include "spath/graph/SwitchCallbacks.h"

#include <algorithm>

RESULT_STATUS CFakePathFinder::OccupyRoutes1(const std::list<SPATH_ROAD>& roads, SwitchPlan* record, bool release)
{
    Journal("OccupyRoutes1", roads.size(), record, release);
    for (const SPATH_ROAD& road : roads) {
        for (const SPATH_ROUTING& hop : road.routing)
            WalkHop(hop, record, release);
    }
    return RESULT_STATUS(MODULE_SPATH, 0);
}

RESULT_STATUS CFakePathFinder::OccupyRoutes2(const SPATH_ROAD_VIEW_LIST& entries, SwitchPlan* record, bool release)
{
    Journal("OccupyRoutes2", entries.size(), record, release);
    for (const SPATH_ROAD_VIEW& entry : entries) {
        for (const SPATH_ROUTING* hop : entry.routing)
            WalkHop(*hop, record, release);
    }
    return RESULT_STATUS(MODULE_SPATH, 0);
}

int CFakePathFinder::UseCount(const std::string& device, int channel) const
{
    const auto found = useCounts.find({device, channel});
    return found == useCounts.end() ? 0 : found->second;
}

std::list<SPATH_ROAD> CFakePathFinder::FindRoutesFrom(const std::list<SOURCE_POINT>& points) const
{
    std::list<SPATH_ROAD> roads;
    for (const SOURCE_POINT& point : points) {
        const auto found = cannedRoutes.find({point.oid, point.channel});
        if (found != cannedRoutes.end())
            roads.insert(roads.end(), found->second.begin(), found->second.end());
    }
    return roads;
}

void CFakePathFinder::WalkHop(const SPATH_ROUTING& hop, SwitchPlan* record, bool release)
{
    int& count = useCounts[{hop.oid, hop.outport}];
    count = release ? std::max(count - 1, 0) : count + 1;
    const int input = hop.inport;
    const int output = hop.outport;
    switch (hop.type) {
    case RT_MATRIX:
        if (hop.oid.find("Audio|") != std::string::npos)
            RecordAudioSwitchAlways(hop.oid, input, output, count, record);
        else
            RecordMatrixSwitch(hop.oid, input, output, count, record);
        break;
    case RT_NDECOLLATOR:
        RecordDecoderSwitch(hop.oid, input, output, count, record);
        if (release)
            RecordRuleReleased(hop.oid, input, 0, record);
        else
            RecordRuleAccepted(hop.oid, input, 1, record);
        break;
    case RT_UNITINTERFACE:
        (release ? RecordCubeSwitch::InterfaceDisconnect : RecordCubeSwitch::InterfaceConnect)(hop.oid, input, output,
                                                                                                count, record);
        break;
    case RT_UNITLOOP:
        (release ? RecordCubeSwitch::LoopDisconnect : RecordCubeSwitch::LoopConnect)(hop.oid, input, output, count,
                                                                                      record);
        break;
    case RT_UNITNDECOLLATOR:
        RecordCubeSwitch::QuarterPicture(hop.oid, input, output, count, record);
        break;
    default:
        break;
    }
}

void CFakePathFinder::Journal(const char* entry, size_t count, const SwitchPlan* record, bool release)
{
    journal_.push_back(std::string(entry) + (release ? " release " : " occupy ") + std::to_string(count) +
                       (record ? " record" : " -"));
}
