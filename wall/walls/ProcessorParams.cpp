/*
 * Turns a processor part's sources and roads into the string map sent with that processor's
 * commands. Sources are grouped by type and oid, and each group keeps the record found for it.
 * Groups are sorted by natural order of the record names. Each group then appends one block to
 * "signal", under a handle equal to the number of blocks already written. For IP-video windows
 * with two or more groups, the roads are reordered to follow the groups. The part's type, collect,
 * outport and terminal entries are written after the signal blocks.
 */
#include "wall/walls/ProcessorParams.h"

#include "model/vocabulary/Vocabulary.h"
#include "platform/Text.h"
#include "spath/graph/SignalTypes.h"
#include "wall/walls/MultiWall.h"

#include <algorithm>
#include <vector>

namespace {

// The sources of one resource, with their channels in source order.
struct SOURCE_GROUP {
    // Always found; a source with no record never forms a group.
    ZOLT_RESOURCE_PTR record;
    // The first endpoint seen for this type and oid; it names the whole group.
    SPATH_ENDPOINT source;
    // One channel per endpoint, duplicates kept, in the order the sources list them.
    std::list<int> channels;
};

bool RoadUsesResource(const SPATH_ROAD& road, const std::string& oid)
{
    // The oid is matched without regard to case, against the road's source and every hop.
    return EqualsNoCase(road.src.oid, oid) ||
           std::any_of(road.routing.begin(), road.routing.end(),
                       [&](const SPATH_ROUTING& hop) { return EqualsNoCase(hop.oid, oid); });
}

// The roads of each group in group order. A road of no group keeps its place after them: it still holds
// channels that its window must release.
void OrderRoadsByGroups(std::list<SPATH_ROAD>& roads, const std::vector<SOURCE_GROUP>& groups)
{
    std::list<SPATH_ROAD> ordered;
    for (const SOURCE_GROUP& group : groups) {
        for (auto road = roads.begin(); road != roads.end();) {
            // next is taken before splice moves the node into ordered. A road used by two groups
            // goes with the first of them, and the later group no longer sees it.
            const auto next = std::next(road);
            if (RoadUsesResource(*road, group.record->oid))
                ordered.splice(ordered.end(), roads, road);
            road = next;
        }
    }
    // Roads of no group follow in their original order.
    ordered.splice(ordered.end(), roads);
    roads = std::move(ordered);
}

void AddSignalBlock(CMultiWall& multiWall, PROCESSOR_PARAMS& params, const std::list<SPATH_ROAD>& roads,
                    const SPATH_ENDPOINT& source, const std::string& processorModel, int handle,
                    const std::list<int>& channels, int& blocks)
{
    std::string text;
    // A failed block writes nothing and leaves the count alone. With groups A, B and C where B
    // fails, A gets handle 0 and C gets 1.
    if (!BuildSignalParamText(multiWall, roads, source, processorModel, handle, channels, text))
        return;
    // operator[] creates an empty entry on the first block, and later blocks are concatenated
    // after it.
    params["signal"] += text;
    ++blocks;
}

// Everything but the signal blocks.
void AddPartParams(const WND_PROCESSOR_PART& part, const std::map<std::string, WND_PART_TERMINAL>& terminals,
                   PROCESSOR_PARAMS& params)
{
    params["type"] = GetSignalTypeName(static_cast<uint32_t>(part.signalType));
    // "collect", "CollectChannel" and "outport" are written only for a non-application signal with
    // a collect channel set.
    if (part.signalType != ST_APP && part.collectChannel != -1) {
        params["collect"] = part.processor;
        params["CollectChannel"] = std::to_string(part.collectChannel);
        if (!part.outports.empty()) {
            std::string outports;
            for (int port : part.outports)
                outports += std::to_string(port) + ",";
            params["outport"] = outports;
        }
    }
    if (terminals.empty())
        return;
    std::string text;
    for (const auto& [name, terminal] : terminals) {
        // One pair per inport: terminal P1 with inports {2,4} gives "P1=2;P1=4;".
        for (int inport : terminal.inports)
            text += name + "=" + std::to_string(inport) + ";";
    }
    params["terminal"] = text;
}

} // namespace

int BuildProcessorSignalParams(CMultiWall& multiWall, PROCESSOR_PARAMS& params,
                               const std::list<SPATH_ENDPOINT>& sources, std::list<SPATH_ROAD>& roads, int signalType,
                               const std::string& processorModel)
{
    IWallResourceMgr& resources = *multiWall.Neighbours().resources;
    std::vector<SOURCE_GROUP> groups;
    for (const SPATH_ENDPOINT& source : sources) {
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const SOURCE_GROUP& each) {
            // The match is case-sensitive on oid and includes the type, unlike the
            // case-insensitive road match.
            return each.source.type == source.type && each.source.oid == source.oid;
        });
        if (group != groups.end()) {
            group->channels.push_back(source.channel);
        } else if (ZOLT_RESOURCE_PTR record = resources.GetResource(source.type, source.oid)) {
            groups.push_back(SOURCE_GROUP{std::move(record), source, {source.channel}});
        }
    }
    // A stable sort keeps first-seen order among equal names.
    std::stable_sort(groups.begin(), groups.end(), [](const SOURCE_GROUP& a, const SOURCE_GROUP& b) {
        return CompareLogical(a.record->name, b.record->name) < 0;
    });
    int blocks = 0;
    for (const SOURCE_GROUP& group : groups)
        AddSignalBlock(multiWall, params, roads, group.source, processorModel, blocks, group.channels, blocks);
    if (signalType == ST_IPVIDEO && groups.size() >= 2)
        OrderRoadsByGroups(roads, groups);
    return blocks;
}

int MakeProcessorPartParams(CMultiWall& multiWall, std::list<SPATH_ROAD>& roads, const WND_PROCESSOR_PART& part,
                            const std::map<std::string, WND_PART_TERMINAL>& terminals, PROCESSOR_PARAMS& params)
{
    // The signal blocks come first; AddPartParams only sets the other keys.
    const int blocks = BuildProcessorSignalParams(multiWall, params, part.sources, roads, part.signalType, part.model);
    AddPartParams(part, terminals, params);
    return blocks;
}

void MakeSingleSignalParams(CMultiWall& multiWall, PROCESSOR_PARAMS& params, const std::list<SPATH_ROAD>& roads,
                            const WND_PROCESSOR_PART& part, const std::map<std::string, WND_PART_TERMINAL>& terminals,
                            int handle, const SPATH_ENDPOINT& source)
{
    int blocks = 0;
    // No channels are passed, and the local count is discarded.
    AddSignalBlock(multiWall, params, roads, source, part.model, handle, {}, blocks);
    AddPartParams(part, terminals, params);
}
