/*
 * Stands in for the path finder with a use count per (device, output channel), a journal line per
 * call and canned search answers. Every occupy and release entry point ends in WalkHop, which
 * updates the count and passes the new count to the switch-record callback for the hop's device
 * type. FindRoutes and FindRoutesAlt share Search and differ only in the destination test. Search
 * skips any road with a hop whose output is in use, so a road stays hidden from later searches
 * until it is released.
 */
#include "wall/support/FakePathFinder.h"

#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SwitchCallbacks.h"

#include <algorithm>

RESULT_STATUS CFakePathFinder::OccupyRoutes1(const std::list<SPATH_ROAD>& roads, SwitchPlan* record, bool release)
{
    // Converted to pointers so this entry shares WalkPointers' journal line and hop walk; the
    // journaled count is the number of roads.
    return WalkPointers("OccupyRoutes1", RoadPointers(roads), record, release);
}

RESULT_STATUS CFakePathFinder::OccupyRoutes2(const SPATH_ROAD_VIEW_LIST& entries, SwitchPlan* record, bool release)
{
    // Entries hold pointers to hops rather than roads, so the hops are walked here directly; the
    // journaled count is the number of entries, not hops.
    Journal("OccupyRoutes2", entries.size(), record, release);
    for (const SPATH_ROAD_VIEW& entry : entries) {
        for (const SPATH_ROUTING* hop : entry.routing)
            WalkHop(*hop, record, release);
    }
    // No check can fail, so the status is always success.
    return RESULT_STATUS(MODULE_SPATH, 0);
}

RESULT_STATUS CFakePathFinder::OccupyRoutes3(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record, bool release)
{
    return WalkPointers("OccupyRoutes3", roads, record, release);
}

RESULT_STATUS CFakePathFinder::SPathOccupyRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record)
{
    // The same walk as OccupyRoutes3 with release fixed to false, and to true in
    // SPathReleaseRoutes.
    return WalkPointers("SPathOccupyRoutes", roads, record, false);
}

RESULT_STATUS CFakePathFinder::SPathReleaseRoutes(const SPATH_ROAD_POINTER_LIST& roads, SwitchPlan* record)
{
    return WalkPointers("SPathReleaseRoutes", roads, record, true);
}

RESULT_STATUS CFakePathFinder::WalkPointers(const char* entry, const SPATH_ROAD_POINTER_LIST& roads,
                                            SwitchPlan* record, bool release)
{
    Journal(entry, roads.size(), record, release);
    for (const SPATH_ROAD* road : roads) {
        for (const SPATH_ROUTING& hop : road->routing)
            WalkHop(hop, record, release);
    }
    return RESULT_STATUS(MODULE_SPATH, 0);
}

void CFakePathFinder::TraceOutputSource(const std::string& device, int input, std::list<SPATH_ROAD>& roads)
{
    // Journaled even when nothing is traced for (device, input).
    journal_.push_back("TraceOutputSource " + device + " " + std::to_string(input));
    const auto traced = tracedRoads.find({device, input});
    if (traced == tracedRoads.end())
        return;
    // Each traced hop is counted once more, with no record, so tracing occupies its outputs; the
    // roads are appended after whatever roads already holds.
    for (const SPATH_ROAD& road : traced->second) {
        for (const SPATH_ROUTING& hop : road.routing)
            WalkHop(hop, nullptr, false);
        roads.push_back(road);
    }
}

namespace {

std::string SourcesText(const std::list<SPATH_SOURCE>& sources)
{
    std::string text;
    for (const SPATH_SOURCE& source : sources)
        text += (text.empty() ? "" : ",") + source.name;
    return text;
}

} // namespace

RESULT_STATUS CFakePathFinder::FindRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                          bool audio, std::list<SPATH_ROAD>& routes)
{
    std::string devices;
    for (const std::string& device : scope)
        devices += (devices.empty() ? "" : ",") + device;
    journal_.push_back("FindRoutes " + SourcesText(sources) + " " + devices + (audio ? " audio" : " -"));
    // With the automatic-selection device in the scope, any destination of preview type matches
    // besides the listed devices.
    const bool anyPreview = scope.count(std::string(kAutoSelectPreviewDevice)) != 0;
    return Search(
        sources,
        [&](const SPATH_ENDPOINT& dest) { return scope.count(dest.oid) != 0 || (anyPreview && dest.type == RT_PREVIEW); },
        routes);
}

RESULT_STATUS CFakePathFinder::FindRoutesAlt(const std::list<SPATH_SOURCE>& sources, const SPATH_TARGET_MAP& targets,
                                             bool audio, std::list<SPATH_ROAD>& routes)
{
    std::string inputs;
    // Each target shows as device:channel, e.g. "M1:3".
    for (const auto& [device, channel] : targets)
        inputs += (inputs.empty() ? "" : ",") + device + ":" + std::to_string(channel);
    journal_.push_back("FindRoutesAlt " + SourcesText(sources) + " " + inputs + (audio ? " audio" : " -"));
    return Search(
        sources,
        [&](const SPATH_ENDPOINT& dest) {
            // The destination must be a target device and also sit on exactly that target's
            // channel.
            const auto found = targets.find(dest.oid);
            return found != targets.end() && found->second == dest.channel;
        },
        routes);
}

template <class Reaches>
RESULT_STATUS CFakePathFinder::Search(const std::list<SPATH_SOURCE>& sources, Reaches reaches,
                                      std::list<SPATH_ROAD>& routes)
{
    // No sources fails at once and routes is left unchanged.
    if (sources.empty())
        return RESULT_STATUS(MODULE_SPATH, 0x1004);
    // A road is free when every hop's output has a use count of 0; a road with no hops counts as
    // free.
    const auto isFree = [this](const SPATH_ROAD& road) {
        return std::all_of(road.routing.begin(), road.routing.end(),
                           [this](const SPATH_ROUTING& hop) { return UseCount(hop.oid, hop.outport) == 0; });
    };
    std::list<SPATH_ROAD> found;
    for (const SPATH_SOURCE& source : sources) {
        const auto roads = searchableRoads.find(source.name);
        // A source with no searchable roads fails the whole search.
        if (roads == searchableRoads.end())
            return RESULT_STATUS(MODULE_SPATH, 0x1003);
        // The first road in list order that reaches a wanted destination and is free wins.
        const auto road = std::find_if(roads->second.begin(), roads->second.end(), [&](const SPATH_ROAD& candidate) {
            return reaches(candidate.dest) && isFree(candidate);
        });
        if (road == roads->second.end())
            return RESULT_STATUS(MODULE_SPATH, 0x1003);
        // Roads are collected aside, so a later source failing leaves routes unchanged; e.g. S1
        // finds a road, S2 none: 0x1003 is returned and nothing is added.
        found.push_back(*road);
    }
    // Only when every source has a road are they moved to the end of routes, after any roads
    // already there.
    routes.splice(routes.end(), found);
    return RESULT_STATUS(MODULE_SPATH, 0);
}

int CFakePathFinder::UseCount(const std::string& device, int channel) const
{
    const auto found = useCounts.find({device, channel});
    // A pair never walked counts as 0.
    return found == useCounts.end() ? 0 : found->second;
}

// Neither journals nor counts; points with no canned roads add nothing.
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
    // operator[] creates the entry at 0. Occupying raises it by one; releasing lowers it but stops
    // at 0, e.g. 2 becomes 3 on occupy and 0 stays 0 on release.
    int& count = useCounts[{hop.oid, hop.outport}];
    count = release ? std::max(count - 1, 0) : count + 1;
    const int input = hop.inport;
    const int output = hop.outport;
    // Each callback gets the count after the update.
    switch (hop.type) {
    case RT_MATRIX:
        // A matrix whose oid contains "Audio|" goes to the audio record instead of the matrix
        // record.
        if (hop.oid.find("Audio|") != std::string::npos)
            RecordAudioSwitchAlways(hop.oid, input, output, count, record);
        else
            RecordMatrixSwitch(hop.oid, input, output, count, record);
        break;
    case RT_NDECOLLATOR:
        RecordDecoderSwitch(hop.oid, input, output, count, record);
        // A decoder also notes its rule: released with 0 on release, accepted with 1 on occupy.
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
        // Noted the same way on occupy and release.
        RecordCubeSwitch::QuarterPicture(hop.oid, input, output, count, record);
        break;
    // Other device types are only counted, with no note in the record.
    default:
        break;
    }
}

void CFakePathFinder::Journal(const char* entry, size_t count, const SwitchPlan* record, bool release)
{
    // E.g. "OccupyRoutes1 occupy 2 record", or "... -" when no record is given.
    journal_.push_back(std::string(entry) + (release ? " release " : " occupy ") + std::to_string(count) +
                       (record ? " record" : " -"));
}

RESULT_STATUS CFakePathFinder::FindMarkedRoutes(const std::list<SPATH_SOURCE>& sources, const SPATH_SCOPE_SET& scope,
                                                uint8_t enableMark, std::list<SPATH_ROAD>& routes)
{
    // Searched without audio, so the line ends " -"; FindRoutes always pushes a line, so back() is
    // that line when the mark is added.
    const RESULT_STATUS status = FindRoutes(sources, scope, false, routes);
    if (enableMark != 0)
        journal_.back() += " mark";
    return status;
}

RESULT_STATUS CFakePathFinder::FindMarkedRoutesAlt(const std::list<SPATH_SOURCE>& sources,
                                                   const SPATH_TARGET_MAP& targets, uint8_t enableMark,
                                                   std::list<SPATH_ROAD>& routes)
{
    const RESULT_STATUS status = FindRoutesAlt(sources, targets, false, routes);
    if (enableMark != 0)
        journal_.back() += " mark";
    return status;
}

RESULT_STATUS CFakePathFinder::CheckDeviceRule(const std::string& device, const std::string& signalModel)
{
    // Pairs not listed pass with code 0 under the server module.
    return RESULT_STATUS(MODULE_SERVER, refusedRules.count({device, signalModel}) != 0 ? SPATH_RULE_REFUSED : 0);
}
