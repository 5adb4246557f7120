#include "platform/Text.h"
#include "spath/graph/SPathVistor.h"

#include <cstdint>

namespace {

// The road's first hop: the audio source with the input that its output is switched to.
SPATH_ROUTING AudioSourceHop(const SPATH_NODE& source)
{
    SPATH_ROUTING hop;
    hop.oid = source.name;
    hop.type = source.GetSourceType();
    hop.outport = source.channel;
    hop.outportoutput = source.GetSignalType();
    if (const std::shared_ptr<dynamic_outport_link>& output = source.GetLink()) {
        hop.inport = output->currentInput;
        hop.inportoutput = output->SmallestSignalType();
    }
    return hop;
}

// Follows the current switch of the device's output back through the sources of its input, in order, until a
// source is the audio device at or above the limit; every road found gets a hop for each real device on the way.
void TraceAudioRoads(CSPathDevice& device, int output, std::string_view audio, int limit, SPATH_ROAD_LIST& roads,
                     SPathSeenChannels& seen)
{
    const std::shared_ptr<dynamic_outport_link> link = device.GetOutportLink(output);
    // Outputs in use can feed each other: each is followed once.
    if (!link || link->useCount <= 0 || !seen.insert({device.sequence, output}).second)
        return;
    const size_t before = roads.size();
    if (inport_link_channel* input = device.FindInportLink(link->currentInput))
        for (const SPATH_NODE& source : input->sources) {
            if (!IsLiveSource(source))
                continue;
            if (EqualsNoCase(source.name, audio) &&
                static_cast<uint32_t>(source.channel) >= static_cast<uint32_t>(limit)) {
                roads.emplace_back().routing.push_back(AudioSourceHop(source));
                break;
            }
            if (const std::shared_ptr<CSPathDevice> upstream = source.GetDevice())
                TraceAudioRoads(*upstream, source.channel, audio, limit, roads, seen);
        }
    if (!device.imported)
        return;
    for (auto road = std::next(roads.begin(), static_cast<long>(before)); road != roads.end(); ++road) {
        SPATH_ROUTING hop;
        hop.oid = device.name;
        hop.type = device.type;
        hop.inport = link->currentInput;
        hop.inportoutput = road->routing.empty() ? road->src.channeloutput : road->routing.back().outportoutput;
        hop.outport = output;
        hop.outportoutput = link->SmallestSignalType();
        road->routing.push_back(std::move(hop));
    }
}

} // namespace

void CSPathVistor::BuildAudioRoads(SPATH_ROAD_LIST& roads, const std::string& device, int output,
                                   std::string_view audio, int limit)
{
    SPathSeenChannels seen;
    if (const std::shared_ptr<CSPathDevice> found = FindDevice(device))
        TraceAudioRoads(*found, output, audio, limit, roads, seen);
}
