/*
 * Traces the roads that feed a device input and stamps them with that destination, and exposes the
 * pointer-list occupy and release entries.
 */
#include "spath/SPathApi.h"
#include "spath/graph/SPathVistor.h"

void CSPathVistor::TraceOutputSource(const std::string& deviceName, int input, std::list<SPATH_ROAD>& roads)
{
    const std::shared_ptr<CSPathDevice> device = FindDevice(deviceName);
    // An unknown device leaves the list untouched.
    if (!device)
        return;
    device->TraceInput(input, roads);
    if (roads.empty())
        roads.emplace_back();
    for (SPATH_ROAD& road : roads) {
        road.dest.oid = deviceName;
        road.dest.channel = input;
        road.dest.type = device->type;
        // A road whose end carries no known signal type keeps the type it had.
        if (const int signalType = DescribeRoadEnd(MakeRoadView(road)).outportSignalType)
            road.dest.channeloutput = signalType;
    }
}

// Works on the shared visitor instance.
void SPathTraceOutputSource(const std::string& deviceName, int input, std::list<SPATH_ROAD>& roads)
{
    CSPathVistor::GetInstance().TraceOutputSource(deviceName, input, roads);
}

RESULT_STATUS SPathOccupyRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* plan)
{
    // Both public entries take the pointer-list path, differing only in the release flag.
    return CSPathVistor::OccupyRoutes3(CSPathVistor::GetInstance(), roads, plan, false);
}

RESULT_STATUS SPathReleaseRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* plan)
{
    return CSPathVistor::OccupyRoutes3(CSPathVistor::GetInstance(), roads, plan, true);
}
