/*
 * Turns one road's route into processor parts, keyed so that processors of certain models merge
 * into one part. Each processor hop, and a processor at the road's end, either becomes the part's
 * main processor or becomes a terminal of it when the part already belongs to another processor.
 * The first processor seen wins. A main hop records its channels, signal type, outports and the
 * source that feeds it, looking past a distributor hop. Audio hops are gathered separately by
 * device name, and the caller merges them into the parts afterwards.
 */
#include "model/vocabulary/ProcessorModelName.h"
#include "model/vocabulary/ResourceTypes.h"
#include "platform/Text.h"
#include "spath/graph/SignalTypes.h"
#include "wall/stages/ProcessorParts.h"
#include "wall/walls/MultiWall.h"
#include "wall/walls/PseudoOutports.h"
#include "wall/walls/UntypedId.h"

#include <cstdint>
#include <iterator>

namespace {

int Low16(int value)
{
    // Keeps the low 16 bits: 0x12345 becomes 0x2345.
    return value & 0xFFFF;
}

// The processors of these models on a window's roads share one part.
std::string PartKey(const std::string& model, const std::string& processor)
{
    // A model containing either constant, matched case-insensitively, is keyed by the model alone,
    // so all its processors share one part; otherwise model "M" and processor "p1" give "M@p1".
    if (FindNoCase(model, kBex5000ModelName) != std::string::npos || FindNoCase(model, kBex5800ModelName) != std::string::npos)
        return model;
    return model + "@" + processor;
}

// The road's source as a part source: any channel.
SPATH_ENDPOINT RoadSource(const SPATH_ROAD& road)
{
    // Channel -1 stands for any channel.
    return MakeEndpoint(road.src.oid, road.src.type, -1);
}

// A further processor of the part, when the part already belongs to another processor.
bool AddTerminal(WND_PROCESSOR_PART& part, const std::string& processor, int inport, const int* outport)
{
    // The first processor to reach a part owns it; repeats of that processor fall through and
    // update the main fields.
    if (part.processor.empty() || part.processor == processor)
        return false;
    WND_PART_TERMINAL& terminal = part.terminals[processor];
    terminal.processor = processor;
    terminal.inports.insert(Low16(inport));
    if (outport)
        terminal.outputs[Low16(inport)].insert(Low16(*outport));
    return true;
}

void AddPartSource(const SPATH_ACCEPTED_MAP* signalChannels, const SPATH_ROAD& road, const SPATH_ENDPOINT& source,
                   WND_PROCESSOR_PART& part)
{
    // Kept sources are listed once each, in arrival order; the map stops duplicates.
    if (KeepsPartSources(signalChannels, part)) {
        if (part.sourceMap.insert(source).second)
            part.sources.push_back(source);
    } else if (part.signalType == ST_IPVIDEO) {
        // IP video whose channel is not noted still records the source in the map, but not in the
        // list.
        part.sourceMap.insert(source);
    }
    // The first road that names a source wins.
    if (!part.sourceName.empty())
        return;
    if (road.src.type != 0) {
        part.sourceName = road.src.oid;
    } else if (!road.routing.empty()) {
        const SPATH_ROUTING& first = road.routing.front();
        // An untyped source falls back to the first hop: oid "sw", inport 3 and outport 7 give
        // "sw_i3_o7".
        part.sourceName = first.oid + "_i" + std::to_string(first.inport) + "_o" + std::to_string(first.outport);
    }
}

void AddProcessorHop(CMultiWall& multiWall, const SPATH_ROAD& road, std::list<SPATH_ROUTING>::const_iterator hop,
                     bool decollator, PROCESSOR_PARTS_BY_KEY& partsByKey, const SPATH_ACCEPTED_MAP* signalChannels)
{
    const std::string model = multiWall.GetDeviceModel(hop->oid);
    WND_PROCESSOR_PART& part = partsByKey[PartKey(model, hop->oid)];
    if (AddTerminal(part, hop->oid, hop->inport, &hop->outport))
        return;
    // What feeds the processor: the hop before it, seen through a distributor; none for the road's source.
    const SPATH_ROUTING* before = hop == road.routing.begin() ? nullptr : &*std::prev(hop);
    const bool behindDistributor = before && before->type == RT_BHPROCDISTRIBUTOR;
    const SPATH_ROUTING* feeder = before;
    if (behindDistributor)
        feeder = std::prev(hop) == road.routing.begin() ? nullptr : &*std::prev(hop, 2);

    // An audio inport sets only the audio channel and leaves the signal type as it was.
    if (hop->inportoutput == ST_AUDIO) {
        part.audioChannel = Low16(hop->inport);
    } else {
        part.collectChannel = Low16(hop->inport);
        part.signalType = hop->inportoutput;
    }
    if (behindDistributor)
        part.signalType = feeder ? feeder->outportoutput : road.src.channeloutput;
    part.deviceType = hop->type;
    if (part.processor.empty())
        part.processor = hop->oid;
    part.decollator = decollator;
    if (part.model.empty())
        part.model = model;
    // A negative outport becomes huge as unsigned, so it is dropped along with the pseudo
    // outports: -1 becomes 0xFFFFFFFF.
    if (static_cast<uint32_t>(hop->outport) < FIRST_PSEUDO_OUTPORT)
        part.outports.insert(hop->outport);

    AddPartSource(signalChannels, road, feeder ? MakeEndpoint(feeder->oid, feeder->type, feeder->inport) : RoadSource(road),
                  part);
    if (!part.destination)
        part.destination = MatchUntypedId(part.processor, road.dest.oid);
}

// A road that ends at a processor gives that processor a part too.
void AddProcessorDestination(CMultiWall& multiWall, const SPATH_ROAD& road, PROCESSOR_PARTS_BY_KEY& partsByKey,
                             const SPATH_ACCEPTED_MAP* signalChannels)
{
    const SPATH_ENDPOINT& dest = road.dest;
    const std::string model = multiWall.GetDeviceModel(dest.oid);
    WND_PROCESSOR_PART& part = partsByKey[PartKey(model, dest.oid)];
    if (AddTerminal(part, dest.oid, dest.channel, nullptr))
        return;
    part.signalType = dest.channeloutput;
    part.deviceType = RT_PROCESSOR;
    if (part.processor.empty())
        part.processor = dest.oid;
    part.collectChannel = dest.channel;
    part.destination = true;
    if (part.model.empty())
        part.model = model;
    // The source is the road's last hop at its inport, or the road's source at any channel when
    // the road has no hops.
    const SPATH_ENDPOINT source = road.routing.empty()
                                      ? RoadSource(road)
                                      : MakeEndpoint(road.routing.back().oid, road.routing.back().type, road.routing.back().inport);
    AddPartSource(signalChannels, road, source, part);
}

} // namespace

bool KeepsPartSources(const SPATH_ACCEPTED_MAP* signalChannels, const WND_PROCESSOR_PART& part)
{
    switch (part.signalType) {
    case ST_IPVIDEO: {
        if (!signalChannels)
            return true;
        const auto noted = signalChannels->find(part.processor);
        // The channel is range-checked before it is narrowed to 16 bits, so a negative or larger
        // value never matches.
        return noted != signalChannels->end() && part.collectChannel >= 0 && part.collectChannel <= 0xFFFF &&
               noted->second.count(static_cast<uint16_t>(part.collectChannel));
    }
    case ST_VLINK:
    case ST_APP:
        return true;
    default:
        return false;
    }
}

void AddRoadToProcessorParts(CMultiWall& multiWall, const SPATH_ROAD& road, PROCESSOR_AUDIO_ENTRIES& audioEntries,
                             PROCESSOR_PARTS_BY_KEY& partsByKey, const SPATH_ACCEPTED_MAP* signalChannels)
{
    bool decollator = false;
    for (auto hop = road.routing.begin(); hop != road.routing.end(); ++hop) {
        // Once a decollator hop is passed, every later processor hop on this road is marked.
        decollator = decollator || hop->type == RT_BHPROCNDECOLLATOR;
        if (hop->inportoutput == ST_AUDIO) {
            // Entries are keyed by the split name; a later audio hop to the same device replaces
            // the input while the outputs accumulate.
            PROCESSOR_AUDIO_ENTRY& audio = audioEntries[std::string(SplitTypedName(hop->oid))];
            audio.input = hop->inport;
            audio.outputs.insert(hop->outport);
        }
        if (hop->type == RT_PROCESSOR)
            AddProcessorHop(multiWall, road, hop, decollator, partsByKey, signalChannels);
    }
    // Runs after the hops, so a processor at the road's end is added after those along the way.
    if (road.dest.type == RT_PROCESSOR)
        AddProcessorDestination(multiWall, road, partsByKey, signalChannels);
}
