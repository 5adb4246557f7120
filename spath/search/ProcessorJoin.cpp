/*
 * Finds where a road enters processing and gathers the further roads that lead from there to the
 * remaining processors. LocateRoadProcessorInput takes the road's first processor hop that does
 * not put out IP video, or the dest when there is none, and reports the device, channel and signal
 * type entering there. CollectFurtherProcessorRoads then probes that device's channel and seeks
 * roads from the probe to each remaining processor, grouped by name key.
 */
#include "model/vocabulary/ResourceTypes.h"
#include "spath/graph/SPathProbe.h"
#include "spath/graph/SPathVistor.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/Collectors.h"
#include "spath/search/WalkLevel.h"

#include <algorithm>
#include <map>
#include <vector>

void LocateRoadProcessorInput(bool& fallback, CSPathVistor& visitor, const SPATH_ROAD& road,
                              std::shared_ptr<CSPathDevice>& entry, int& channel, int& signalType,
                              std::list<SPATH_ROUTING>::const_iterator& hop)
{
    // A VLINK or APP dest only ever sets the flag; otherwise it keeps the value it came in with.
    if (road.dest.channeloutput == ST_VLINK || road.dest.channeloutput == ST_APP)
        fallback = true;
    hop = std::find_if(road.routing.begin(), road.routing.end(), [](const SPATH_ROUTING& candidate) {
        return candidate.type == RT_PROCESSOR && candidate.outportoutput != ST_IPVIDEO;
    });
    const std::string* name = &road.dest.oid;
    if (hop == road.routing.end()) {
        // The signal type that enters at the dest, rather than the one the road before left behind.
        channel = road.dest.channel;
        signalType = road.dest.channeloutput;
    } else {
        channel = hop->inport;
        signalType = hop->inportoutput;
        name = &hop->oid;
    }
    // The cached entry is reused when it already names this device, so calls for roads through the
    // same device skip the lookup.
    if (!entry || entry->name != *name)
        entry = visitor.FindDevice(*name);
}

RESULT_STATUS CSPathVistor::CollectFurtherProcessorRoads(SPATH_ROAD_LIST& further, SPATH_DEVICE_SET& avoided,
                                                         const std::shared_ptr<CSPathDevice>& entry, int entryChannel,
                                                         const SPATH_DEVICE_HANDLES& remaining,
                                                         SPATH_DEVICE_SET& reachable, SPATH_STEP_LIST& steps,
                                                         SPATH_DEVICE_SET& used)
{
    // A road that names a device no longer in the graph has nothing to probe.
    if (!entry)
        return kSPathNoRoad;
    const SPATH_PROBE probe(entry, entryChannel);
    std::map<std::string, std::vector<std::shared_ptr<CSPathDevice>>> groups;
    for (const std::shared_ptr<CSPathDevice>& processor : remaining)
        groups[std::string(processor->nameKey)].push_back(processor);
    std::list<SPATH_ROAD_LIST> found;
    // Stays kSPathNoRoad when no processors remain; otherwise it ends as the last seek's answer.
    RESULT_STATUS status = kSPathNoRoad;
    for (const auto& [unit, processors] : groups) {
        for (const std::shared_ptr<CSPathDevice>& processor : processors) {
            // Each seek fills a list of its own in found, and the lists reach further only after
            // every seek succeeded, so a failure leaves further empty.
            status = SeekRoadsToProbeNode(probe.candidate, processor, !reachable.empty(), reachable,
                                          found.emplace_back(), steps, avoided, used);
            if (status.Failed()) {
                further.clear();
                return status;
            }
        }
        // The avoided set is emptied after each name-key group, so one group's exclusions do not
        // carry into the next.
        avoided.clear();
    }
    for (SPATH_ROAD_LIST& roads : found)
        further.splice(further.end(), roads);
    return status;
}
