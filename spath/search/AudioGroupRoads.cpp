/*
 * Builds the road from the audio device to a remote group's device and joins it with the roads
 * onward to the group. AudioHeadRoads tries three ways, in turn, to reach the device. RemoteRoads
 * takes that head road and searches on from the channel where it ends. Outside audio windows it
 * moves long roads onto a free audio input of the device, then joins the head and the onward
 * roads.
 */
#include "spath/search/AudioGroupRoads.h"

#include "spath/graph/ResourceLookups.h"
#include "spath/graph/SPathKeys.h"
#include "spath/graph/SignalTypes.h"
#include "spath/search/AttachedAudio.h"
#include "spath/search/TargetForms.h"

namespace {

// Audio sources of a road as switched now: outputs of the audio device from this channel on.
constexpr int kAudioSourceLimit = 0xF109;

// The audio road as switched now ends at the input of its last device, which leaves the road.
void EndAtLastDevice(SPATH_ROAD& road)
{
    if (road.routing.empty())
        return;
    // Example: hops A, B, C become A, B, with C's device and input as the destination.
    const SPATH_ROUTING& last = road.routing.back();
    road.dest.oid = last.oid;
    road.dest.type = last.type;
    road.dest.channel = last.inport;
    road.dest.channeloutput = last.inportoutput;
    road.routing.pop_back();
}

// The road's source output becomes its first hop, fed at the input.
void SourceAsFirstHop(SPATH_ROAD& road, int input)
{
    SPATH_ROUTING hop;
    hop.oid = road.src.oid;
    hop.type = road.src.type;
    hop.inport = input;
    hop.outport = road.src.channel;
    hop.outportoutput = road.src.channeloutput;
    road.routing.push_front(std::move(hop));
}

} // namespace

template <class Form>
bool CAudioGroupSearch<Form>::AudioHeadRoads(const std::string& name, SPATH_ROAD_LIST& roads)
{
    // Audio goes through the processor's audio key when the processor has an audio port.
    // firstAudio is -1 when no audio channel is listed. audio must be set here, and RemoteRoads
    // calls this only then.
    const std::string audioName = HasAudioProcessorPort(processor) ? MakeSPathAudioKey(processor) : processor;
    const int firstAudio = audio->empty() ? -1 : *audio->begin();
    const SPATH_SCOPE_SET device{name};
    int output = -1;
    // First try: the target device reports an output for this audio, and BuildAudioRoads builds
    // roads from that output.
    if (const std::shared_ptr<CSPathDevice> found = visitor.FindDevice(name);
        found && found->FindAudioOutput(audioName, working.name, -1, output)) {
        visitor.BuildAudioRoads(roads, name, output, audioName, kAudioSourceLimit);
        if (!roads.empty())
            EndAtLastDevice(roads.front());
    }
    // Second try, only when the first gave nothing: the audio device's own output is searched to
    // the device, and that output becomes the first hop, fed at firstAudio.
    if (const std::shared_ptr<CSPathDevice> found = roads.empty() ? visitor.FindDevice(audioName) : nullptr;
        found && found->FindAudioOutput(audioName, working.name, -1, output)) {
        if (!FoundRoads(visitor.SearchFromSource({audioName, output, 0, 0}, device, roads), roads))
            return false;
        SourceAsFirstHop(roads.front(), firstAudio);
    }
    // Last try: a search from the audio device's first audio channel. From here on the list is
    // non-empty.
    if (roads.empty() && !FoundRoads(visitor.SearchFromDeviceChannel(audioName, firstAudio, device, roads), roads))
        return false;
    SetRoadsSource(roads, ST_AUDIO, working);
    if (!roads.front().routing.empty())
        roads.front().routing.front().inport = firstAudio;
    return true;
}

template <class Form>
bool CAudioGroupSearch<Form>::RemoteRoads(const std::string& name, const typename Form::Targets& group,
                                          SPATH_ROAD_LIST& roads)
{
    if (audio ? !AudioHeadRoads(name, roads)
              : !FoundRoads(visitor.SearchFromSource(working, SPATH_SCOPE_SET{name}, roads), roads))
        return false;
    SPATH_ROAD_LIST further;
    // The onward search starts at the channel where the head road ends.
    if (!FoundRoads(Form::SearchChannel(visitor, name, roads.front().dest.channel, group, further), further))
        return false;
    // Outside an audio window a device that takes audio gets it at a free input of its own.
    if (const std::string bare(BareName(name)); !audioWindow && HasAudioProcessorPort(bare)) {
        const std::shared_ptr<CSPathDevice> device = visitor.FindDevice(bare);
        int input = -1;
        int sourceChannel = -1;
        if (!device || !device->FindFreeAudioInput(input, sourceChannel))
            return false;
        // Example: hops A, B, C, D become A, C, D, with A leaving at sourceChannel and C entering
        // at input. Roads of three hops or fewer keep their path.
        for (SPATH_ROAD& road : further) {
            if (road.routing.size() <= 3)
                continue;
            road.routing.erase(std::next(road.routing.begin()));
            road.routing.front().outport = sourceChannel;
            std::next(road.routing.begin())->inport = input;
        }
    }
    // The head is copied because clearing the list would destroy it.
    const SPATH_ROAD head = roads.front();
    roads.clear();
    JoinRoads(further, head, roads, audioWindow);
    return true;
}

template bool CAudioGroupSearch<SPathScopeForm>::AudioHeadRoads(const std::string&, SPATH_ROAD_LIST&);
template bool CAudioGroupSearch<SPathTargetForm>::AudioHeadRoads(const std::string&, SPATH_ROAD_LIST&);
template bool CAudioGroupSearch<SPathScopeForm>::RemoteRoads(const std::string&, const SPATH_SCOPE_SET&,
                                                             SPATH_ROAD_LIST&);
template bool CAudioGroupSearch<SPathTargetForm>::RemoteRoads(const std::string&, const SPATH_TARGET_MAP&,
                                                              SPATH_ROAD_LIST&);
